#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"

#include "harnox/platform/widgets/QtTickSource.h"
#include "harnox/ui/widgets/HarnoxSectionHeader.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/logic/SwitchDiagnosticsProvider.h"
#include "pelloro/platform/InputEventClock.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"
#include "pelloro/ui/diagnostics/EventLogActions.h"
#include "pelloro/ui/diagnostics/EventLogModel.h"
#include "pelloro/ui/diagnostics/SwitchFigures.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

namespace pelloro {
namespace {

constexpr int logRowHeight = 22;

} // namespace

SwitchDiagnosticsWindow::SwitchDiagnosticsWindow(harnox::state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent, Qt::Window), _container(container), _ticks(container.read(harnox::tickSourceProvider)),
      _run(container.read(switchDiagnosticsProvider)), _diagnostics(*_run)
{
    setObjectName(QStringLiteral("switchDiagnostics"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 720);
    _strings = container.read(appStringsProvider);

    _pressArea = new DiagnosticsPressArea(container, _diagnostics, this);
    _figures = new SwitchFigures(container, _diagnostics, this);
    connect(_figures, &SwitchFigures::bounceWindowChanged, this, [this] { refresh(); });

    auto* top = new QHBoxLayout();
    top->setSpacing(20);
    top->addWidget(_pressArea, 2);
    top->addWidget(_figures, 3);

    // The log.
    _logHeader = new harnox::HarnoxSectionHeader(container, {}, this);
    _logModel = new EventLogModel(_diagnostics, this);
    _logView = new QTableView(this);
    _logView->setObjectName(QStringLiteral("eventLog"));
    _logView->setModel(_logModel);
    _logView->verticalHeader()->hide();
    _logView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    _logView->verticalHeader()->setDefaultSectionSize(logRowHeight);
    _logView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    _logView->setSelectionMode(QAbstractItemView::NoSelection);
    _logView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _logView->setShowGrid(false);
    _logView->setWordWrap(false);

    _actions = new EventLogActions(_diagnostics, this);
    connect(_actions, &EventLogActions::cleared, this, [this] { refresh(); });

    _linuxNote = namedLabel(QStringLiteral("inputStackNote"), this);
    _linuxNote->setWordWrap(true);
    _linuxNote->setVisible(inputStackFiltersBounces());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addLayout(top, 3);
    layout->addWidget(_logHeader);
    layout->addWidget(_logView, 2);
    layout->addWidget(_actions);
    layout->addWidget(_linuxNote);

    setTextLook(*_linuxNote, harnox::textFont(font(), harnox::typeScale::bodySmall), &harnox::ColorScheme::outline);
    _applyTexts();
    _applyColors();
    _stringsSubscription = container.listen(appStringsProvider, [this] {
        _strings = _container.read(appStringsProvider);
        _applyTexts();
    });
}

SwitchDiagnosticsWindow::~SwitchDiagnosticsWindow() = default;

void SwitchDiagnosticsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    _refreshTicker = _ticks->every(refreshInterval, [this] {
        if (_diagnostics.revision() != _shownRevision) {
            refresh();
        }
    });
}

void SwitchDiagnosticsWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    _refreshTicker.stop();
}

void SwitchDiagnosticsWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new theme, and every step of its animated change, comes as a new palette.
    if (event->type() == QEvent::PaletteChange && !_applyingColors) {
        _applyColors();
    }
}

void SwitchDiagnosticsWindow::_applyTexts()
{
    const DiagnosticsTexts& texts = _strings->diagnostics();
    setWindowTitle(qText(texts.windowTitle));
    _pressArea->setAccessibleName(qText(texts.pressArea));
    _pressArea->setAccessibleDescription(qText(texts.pressHint));
    _pressArea->setHint(qText(texts.pressHint));
    _figures->applyTexts(*_strings);
    _logHeader->setTitle(qText(texts.logHeader));
    _actions->applyTexts(*_strings);
    _linuxNote->setText(qText(texts.linuxNote));
    _logModel->setTexts(*_strings);
    refresh();
}

void SwitchDiagnosticsWindow::_applyColors()
{
    const QScopedValueRollback applying(_applyingColors, true);
    const harnox::ColorScheme& scheme = harnox::currentColorScheme();
    // The window is the surface, a step above the screen's background.
    QPalette look = palette();
    look.setColor(QPalette::Window, harnox::qColor(scheme.surface));
    look.setColor(QPalette::WindowText, harnox::qColor(scheme.onSurface));
    setPalette(look);
    setAutoFillBackground(true);
}

void SwitchDiagnosticsWindow::refresh()
{
    _shownRevision = _diagnostics.revision();
    _figures->refresh();
    _logModel->refresh();
}

bool SwitchDiagnosticsWindow::exportTo(const QString& path)
{
    return _actions->exportTo(path);
}

} // namespace pelloro

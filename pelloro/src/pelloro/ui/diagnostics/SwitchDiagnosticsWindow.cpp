/*
 * Joins the live input source, the press area and the figures into one window and decides which of
 * two routes records a press. Reports from the source go through _feed into the shared runs, while
 * the press area records window events whenever the timing is not precise. _followSource works out
 * the timing from the source's state and _setTiming switches the routes, so that they do not both
 * count. Recording raises the runs' revision, and a ticker that runs while the window is shown
 * compares it with the revision last drawn before calling refresh.
 */
#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"

#include "harnox/platform/widgets/QtTickSource.h"
#include "harnox/ui/widgets/HarnoxSectionHeader.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/logic/SwitchDiagnosticsProvider.h"
#include "pelloro/platform/InputEventClock.h"
#include "pelloro/ui/LiveInputProvider.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"
#include "pelloro/ui/diagnostics/DiagnosticsSourceBar.h"
#include "pelloro/ui/diagnostics/EventLogActions.h"
#include "pelloro/ui/diagnostics/EventLogModel.h"
#include "pelloro/ui/diagnostics/SwitchFigures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace pelloro {
namespace {

constexpr int logRowHeight = 22;

/// Whether Pelloro's windows are X11 windows, over which XWayland's raw events come.
bool windowsAreX11()
{
    return QGuiApplication::platformName() == QStringLiteral("xcb");
}

} // namespace

// _feed is built from *_runs, so _runs must stay declared before it in the class.
SwitchDiagnosticsWindow::SwitchDiagnosticsWindow(harnox::state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent, Qt::Window), _container(container), _ticks(container.read(harnox::tickSourceProvider)),
      _wallClock(container.read(harnox::wallClockProvider)), _runs(container.read(switchDiagnosticsProvider)),
      _live(container.read(liveInputProvider)), _feed(*_runs)
{
    setObjectName(QStringLiteral("switchDiagnostics"));
    // Closing hides the window and keeps the object, so its state is still there when it is shown
    // again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 720);
    _strings = container.read(appStringsProvider);

    _sourceBar = new DiagnosticsSourceBar(this);
    connect(_sourceBar, &DiagnosticsSourceBar::runPicked, this, [this](SwitchRunId run) {
        // The runs learn of the pick first, since refresh draws whichever run they call shown.
        _runs->pick(run);
        refresh();
    });
    _pressArea = new DiagnosticsPressArea(container, *_runs, this);
    connect(_pressArea, &DiagnosticsPressArea::pressLeftToSource, this, [this] { _pressLeftToSource(); });
    _figures = new SwitchFigures(container, *_runs, this);
    connect(_figures, &SwitchFigures::bounceWindowChanged, this, [this] { refresh(); });

    auto* top = new QHBoxLayout();
    top->setSpacing(20);
    top->addWidget(_pressArea, 2);
    top->addWidget(_figures, 3);

    // The log.
    _logHeader = new harnox::HarnoxSectionHeader(container, {}, this);
    _logModel = new EventLogModel(*_runs, this);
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

    _actions = new EventLogActions(*_runs, this);
    connect(_actions, &EventLogActions::cleared, this, [this] { refresh(); });

    _linuxNote = namedLabel(QStringLiteral("inputStackNote"), this);
    _linuxNote->setWordWrap(true);
    _linuxNote->setVisible(inputStackFiltersBounces());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(_sourceBar);
    layout->addLayout(top, 3);
    layout->addWidget(_logHeader);
    layout->addWidget(_logView, 2);
    layout->addWidget(_actions);
    layout->addWidget(_linuxNote);

    setTextLook(*_linuxNote, harnox::textFont(font(), harnox::typeScale::bodySmall), &harnox::ColorScheme::outline);
    // This comes after all the child widgets are made, because it sets texts on each of them and
    // ends in a refresh.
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
    // Opened (not merely restored from the taskbar): read the source from now on.
    if (!event->spontaneous() && !_use) {
        _use = _live->use(*this);
    }
    // The timing is settled before the drawing, so that the source line and the figures agree from
    // the first frame.
    _followSource();
    refresh();
    // Many events between two ticks cost one refresh, and a tick without a new revision costs
    // none.
    _refreshTicker = _ticks->every(refreshInterval, [this] {
        if (_runs->revision() != _shownRevision) {
            refresh();
        }
    });
}

void SwitchDiagnosticsWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    _refreshTicker.stop();
    // A spontaneous hide, such as minimising, stops the ticker but keeps the source in use, so
    // input is still recorded and the next show draws it.
    if (!event->spontaneous()) {
        // Closed: the source goes unless another window reads it, and what is
        // released meanwhile is not seen.
        _use.reset();
        _feed.forgetPresses();
    }
}

void SwitchDiagnosticsWindow::sourceChanged()
{
    _followSource();
    refresh();
}

void SwitchDiagnosticsWindow::reportsArrived(const input::ReportBatch& batch)
{
    // Devices are added before the reports of the same batch, which may come from a mouse that has
    // just been announced.
    _feed.addDevices(batch.devices);
    // Presses count only while the source times them; what is held is followed
    // all along.
    _feed.add(batch.reports, _timing == SwitchTiming::precise && _pressArea->pointerInside());
}

// Without a use of the source nothing is followed, so a closed window keeps its last timing until
// it is shown again.
void SwitchDiagnosticsWindow::_followSource()
{
    if (!_use) {
        return;
    }
    const input::LiveSourceState& state = _live->state();
    // The generation tells a new source from a mere change of state. Blindness and the count of
    // unseen presses belong to one generation, so a new source gets a fresh chance.
    if (state.generation != _generation) {
        // A source started: its devices are numbered afresh, and its clock is set
        // beside the app's once, so that its times keep their spacing exactly.
        _generation = state.generation;
        _blind = false;
        _pressesUnseen = 0;
        const std::optional<std::int64_t> sourceNow = _live->sourceNowMicros();
        // The offset turns source times into app times: with the app's clock at 5,000,000 and the
        // source's at 1,200,000 it is 3,800,000. A source that gives no time gets an offset of
        // zero.
        _feed.restart(state.kind, sourceNow ? _wallClock->nowMicros() - *sourceNow : 0);
        _feed.addDevices(_live->devices());
    }
    // XWayland sends raw events only while the pointer is over an X11 window.
    const bool seesWindow = !_blind && !(state.limitedToXWindows && !windowsAreX11());
    _setTiming(switchTiming(state, seesWindow));
}

void SwitchDiagnosticsWindow::_setTiming(SwitchTiming timing)
{
    if (timing == _timing) {
        return;
    }
    // On leaving precise timing, presses still held in the feed are dropped, since their releases
    // will no longer be counted from the source.
    if (_timing == SwitchTiming::precise) {
        _feed.forgetPresses();
    }
    _timing = timing;
    // This is the switch between the two routes: window events are recorded exactly when the
    // source does not time the presses.
    _pressArea->setRecordsWindowEvents(timing != SwitchTiming::precise);
    // The run that records next is shown, whichever the user looked at before.
    _runs->followLatest();
    // Kernel events come before libinput, which therefore filters no bounce.
    const bool kernelTimes = timing == SwitchTiming::precise && _live->state().kind == input::SourceKind::kernelEvents;
    _linuxNote->setVisible(inputStackFiltersBounces() && !kernelTimes);
    // The revision is set to a value that the runs' counter will not match in practice, so the
    // next tick redraws even if no event follows.
    _shownRevision = ~std::uint64_t{0};
}

void SwitchDiagnosticsWindow::_pressLeftToSource()
{
    // One press counted by the feed proves that the source sees this window, so the test for
    // blindness ends there.
    if (_feed.pressesCounted() > 0 || _blind) {
        return;
    }
    // With a limit of eight, seven unseen presses change nothing; the eighth sets _blind, and
    // _followSource then passes seesWindow as false to switchTiming.
    if (++_pressesUnseen >= blindAfterPresses) {
        _blind = true;
        _followSource();
        refresh();
    }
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
    _sourceBar->applyTexts(*_strings);
    _figures->applyTexts(*_strings);
    _logHeader->setTitle(qText(texts.logHeader));
    _actions->applyTexts(*_strings);
    _linuxNote->setText(qText(texts.linuxNote));
    _logModel->setTexts(*_strings);
    refresh();
}

void SwitchDiagnosticsWindow::_applyColors()
{
    // setPalette sends a PaletteChange back to changeEvent, which would call this method again
    // without end if the flag were not set. The rollback restores the flag on leaving.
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
    // Recording the revision here also covers direct calls, so the ticker does not repeat a
    // refresh just made by a click or a new source.
    _shownRevision = _runs->revision();
    _sourceBar->showSource(_timing, _live->state(), *_runs);
    _figures->refresh();
    _logModel->refresh();
}

bool SwitchDiagnosticsWindow::exportTo(const QString& path)
{
    return _actions->exportTo(path);
}

} // namespace pelloro

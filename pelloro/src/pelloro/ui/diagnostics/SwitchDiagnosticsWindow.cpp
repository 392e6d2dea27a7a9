#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"

#include "pelloro/l10n/AppStrings.h"
#include "pelloro/l10n/DecimalText.h"
#include "pelloro/l10n/DiagnosticsWording.h"
#include "pelloro/logic/BounceWindowSetting.h"
#include "pelloro/logic/DiagnosticsExport.h"
#include "pelloro/logic/SwitchDiagnosticsProvider.h"
#include "pelloro/platform/InputEventClock.h"
#include "harnox/platform/Utf8Path.h"
#include "harnox/services/SettingsFileSystem.h"
#include "harnox/services/SettingsService.h"
#include "harnox/ui/ActiveColorScheme.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"
#include "pelloro/ui/diagnostics/EventLogModel.h"
#include "harnox/ui/widgets/HarnoxSectionHeader.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace pelloro {
namespace {

constexpr int bounceStepMs = 5;
constexpr int logRowHeight = 22;

QString dash()
{
    return QStringLiteral("—");
}

QLabel* makeLabel(const QString& name, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    return label;
}

QString millisOrDash(const DiagnosticsTexts& texts, const std::optional<std::int64_t>& micros)
{
    return micros ? qText(millisText(texts, *micros)) : dash();
}

std::string_view buttonName(const AppStrings& strings, SwitchButton button)
{
    switch (button) {
    case SwitchButton::left:
        return strings.leftChip();
    case SwitchButton::right:
        return strings.rightChip();
    case SwitchButton::middle:
        return strings.middleChip();
    case SwitchButton::back:
        return strings.diagnostics().backButton;
    case SwitchButton::forward:
        return strings.diagnostics().forwardButton;
    }
    return {};
}

} // namespace

SwitchDiagnosticsWindow::SwitchDiagnosticsWindow(harnox::state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent, Qt::Window), _container(container), _run(container.read(switchDiagnosticsProvider)),
      _diagnostics(*_run)
{
    setObjectName(QStringLiteral("switchDiagnostics"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 720);
    _strings = container.read(appStringsProvider);

    _pressArea = new DiagnosticsPressArea(container, _diagnostics, this);

    // Per button: a grid of figures and, under it, the verdicts.
    auto* figures = new QWidget(this);
    auto* grid = new QGridLayout(figures);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    for (std::size_t column = 0; column < _buttonColumns.size(); ++column) {
        _buttonColumns[column] = makeLabel(QStringLiteral("column%1").arg(column), figures,
                                           column == 0 ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignRight | Qt::AlignBottom);
        // Only the long hold-time heading wraps; a short one keeps its word whole
        // (a wrap could split a CJK word anywhere).
        _buttonColumns[column]->setWordWrap(column == 3);
        grid->addWidget(_buttonColumns[column], 1, static_cast<int>(column));
    }
    auto* verdicts = new QVBoxLayout();
    verdicts->setSpacing(2);
    for (std::size_t i = 0; i < allSwitchButtons.size(); ++i) {
        const QString key = qText(exportName(sourceOf(allSwitchButtons[i])));
        ButtonRow& row = _rows[i];
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        row.name = makeLabel(QStringLiteral("name-") + key, figures);
        row.presses = makeLabel(QStringLiteral("presses-") + key, figures, right);
        row.releases = makeLabel(QStringLiteral("releases-") + key, figures, right);
        row.hold = makeLabel(QStringLiteral("hold-") + key, figures, right);
        row.gap = makeLabel(QStringLiteral("gap-") + key, figures, right);
        row.chatter = makeLabel(QStringLiteral("chatter-") + key, figures, right);
        row.verdict = makeLabel(QStringLiteral("verdict-") + key, figures);
        row.verdict->setWordWrap(true);
        const int line = static_cast<int>(i) + 2;
        grid->addWidget(row.name, line, 0);
        grid->addWidget(row.presses, line, 1);
        grid->addWidget(row.releases, line, 2);
        grid->addWidget(row.hold, line, 3);
        grid->addWidget(row.gap, line, 4);
        grid->addWidget(row.chatter, line, 5);
        verdicts->addWidget(row.verdict);
    }
    grid->setColumnStretch(3, 1);
    grid->addLayout(verdicts, 8, 0, 1, 6);

    // The wheel.
    _wheelHeader = new harnox::HarnoxSectionHeader(container, {}, figures);
    grid->addWidget(_wheelHeader, 9, 0, 1, 6);
    auto* wheel = new QGridLayout();
    wheel->setHorizontalSpacing(14);
    for (std::size_t i = 0; i < _wheelColumns.size(); ++i) {
        _wheelColumns[i] = makeLabel(QStringLiteral("wheelColumn%1").arg(i), figures, Qt::AlignCenter);
        _wheelValues[i] = makeLabel(QStringLiteral("wheelValue%1").arg(i), figures, Qt::AlignCenter);
        wheel->addWidget(_wheelColumns[i], 0, static_cast<int>(i));
        wheel->addWidget(_wheelValues[i], 1, static_cast<int>(i));
    }
    grid->addLayout(wheel, 10, 0, 1, 6);

    // The bounce window.
    _bounceLabel = makeLabel(QStringLiteral("bounceWindowLabel"), figures);
    _bounceSlider = new QSlider(Qt::Horizontal, figures);
    _bounceSlider->setObjectName(QStringLiteral("bounceWindow"));
    _bounceSlider->setRange(static_cast<int>(SwitchDiagnostics::minBounceWindowMs),
                            static_cast<int>(SwitchDiagnostics::maxBounceWindowMs));
    _bounceSlider->setSingleStep(bounceStepMs);
    _bounceSlider->setPageStep(4 * bounceStepMs);
    _bounceSlider->setValue(static_cast<int>(_diagnostics.bounceWindowMs()));
    connect(_bounceSlider, &QSlider::valueChanged, this, [this](int ms) { _setBounceWindow(ms); });
    grid->addWidget(_bounceLabel, 11, 0, 1, 3);
    grid->addWidget(_bounceSlider, 11, 3, 1, 3);
    grid->setRowStretch(12, 1);

    auto* top = new QHBoxLayout();
    top->setSpacing(20);
    top->addWidget(_pressArea, 2);
    top->addWidget(figures, 3);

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

    _clearButton = new QPushButton(this);
    _clearButton->setObjectName(QStringLiteral("clearButton"));
    connect(_clearButton, &QPushButton::clicked, this, [this] {
        _diagnostics.clear();
        _status->clear();
        refresh();
    });
    _exportButton = new QPushButton(this);
    _exportButton->setObjectName(QStringLiteral("exportButton"));
    connect(_exportButton, &QPushButton::clicked, this, [this] { _chooseExportFile(); });
    _status = makeLabel(QStringLiteral("exportStatus"), this);
    _status->setWordWrap(true);
    _status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* actions = new QHBoxLayout();
    actions->addWidget(_clearButton);
    actions->addWidget(_exportButton);
    actions->addSpacing(12);
    actions->addWidget(_status, 1);

    _linuxNote = makeLabel(QStringLiteral("inputStackNote"), this);
    _linuxNote->setWordWrap(true);
    _linuxNote->setVisible(inputStackFiltersBounces());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(10);
    layout->addLayout(top, 3);
    layout->addWidget(_logHeader);
    layout->addWidget(_logView, 2);
    layout->addLayout(actions);
    layout->addWidget(_linuxNote);

    _applyTexts();
    _applyColors();
    _stringsSubscription = container.listen(appStringsProvider, [this] {
        _strings = _container.read(appStringsProvider);
        _applyTexts();
    });
    _schemeSubscription = container.listen(harnox::activeColorSchemeProvider, [this] { _applyColors(); });

    _refreshTimer.setInterval(refreshMs);
    connect(&_refreshTimer, &QTimer::timeout, this, [this] {
        if (_diagnostics.revision() != _shownRevision) {
            refresh();
        }
    });
}

SwitchDiagnosticsWindow::~SwitchDiagnosticsWindow() = default;

void SwitchDiagnosticsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    _refreshTimer.start();
}

void SwitchDiagnosticsWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    _refreshTimer.stop();
}

void SwitchDiagnosticsWindow::_applyTexts()
{
    const DiagnosticsTexts& texts = _strings->diagnostics();
    setWindowTitle(qText(texts.windowTitle));
    _pressArea->setAccessibleName(qText(texts.pressArea));
    _pressArea->setAccessibleDescription(qText(texts.pressHint));
    _pressArea->setHint(qText(texts.pressHint));
    const std::array<std::string_view, 6> columns = {
        "", texts.pressesColumn, texts.releasesColumn, texts.holdColumn, texts.gapColumn, texts.chatterColumn,
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        _buttonColumns[i]->setText(qText(columns[i]));
    }
    _wheelHeader->setTitle(qText(texts.wheelHeader));
    const std::array<std::string_view, 5> wheelColumns = {
        texts.wheelUp, texts.wheelDown, texts.wheelLeft, texts.wheelRight, texts.reversalsColumn,
    };
    for (std::size_t i = 0; i < wheelColumns.size(); ++i) {
        _wheelColumns[i]->setText(qText(wheelColumns[i]));
    }
    _logHeader->setTitle(qText(texts.logHeader));
    _clearButton->setText(qText(texts.clearButton));
    _exportButton->setText(qText(texts.exportButton));
    _linuxNote->setText(qText(texts.linuxNote));
    _logModel->setTexts(*_strings);
    _status->clear();
    refresh();
}

void SwitchDiagnosticsWindow::_applyColors()
{
    const harnox::ColorScheme scheme = _container.read(harnox::activeColorSchemeProvider);
    QPalette look = palette();
    look.setColor(QPalette::Window, harnox::qColor(scheme.surface));
    look.setColor(QPalette::WindowText, harnox::qColor(scheme.onSurface));
    setPalette(look);
    setAutoFillBackground(true);
    const QFont small = textStyle(font(), typeScale::bodySmall);
    for (QLabel* column : _buttonColumns) {
        setTextLook(*column, small, harnox::qColor(scheme.outline));
    }
    for (QLabel* column : _wheelColumns) {
        setTextLook(*column, small, harnox::qColor(scheme.outline));
    }
    setTextLook(*_linuxNote, small, harnox::qColor(scheme.outline));
    _logModel->setFlagColor(harnox::qColor(scheme.error));
    _shownRevision = ~std::uint64_t{0};
    refresh();
}

void SwitchDiagnosticsWindow::refresh()
{
    _shownRevision = _diagnostics.revision();
    const DiagnosticsTexts& texts = _strings->diagnostics();
    const harnox::ColorScheme scheme = _container.read(harnox::activeColorSchemeProvider);
    const QFont body = textStyle(font(), typeScale::bodyMedium);
    const QFont bold = textStyle(font(), typeScale::bodyMedium, QFont::Bold);
    for (std::size_t i = 0; i < allSwitchButtons.size(); ++i) {
        const SwitchButton button = allSwitchButtons[i];
        const ButtonReport report = _diagnostics.button(button);
        ButtonRow& row = _rows[i];
        const QString name = qText(buttonName(*_strings, button));
        row.name->setText(name);
        row.presses->setText(qText(decimalText(report.presses)));
        row.releases->setText(qText(decimalText(report.releases)));
        row.hold->setText(report.medianHoldMicros
                              ? millisOrDash(texts, report.shortestHoldMicros) + QStringLiteral(" / ") +
                                    millisOrDash(texts, report.medianHoldMicros) + QStringLiteral(" / ") +
                                    millisOrDash(texts, report.longestHoldMicros)
                              : dash());
        row.gap->setText(millisOrDash(texts, report.shortestGapMicros));
        row.chatter->setText(qText(decimalText(report.chatter)));
        row.chatter->setAccessibleName(qText(fillIn(texts.verdictLine, {{"button", name.toStdString()},
                                                                         {"verdict", texts.chatterColumn}})));
        row.chatter->setAccessibleDescription(row.chatter->text());
        const QString verdict = qText(buttonVerdict(texts, report));
        row.verdict->setText(qText(fillIn(texts.verdictLine, {{"button", name.toStdString()}, {"verdict", verdict.toStdString()}})));
        const bool failing = report.chatter > 0;
        setTextLook(*row.chatter, failing ? bold : body, harnox::qColor(failing ? scheme.error : scheme.onSurface));
        setTextLook(*row.verdict, failing ? bold : body,
                    harnox::qColor(failing ? scheme.error : report.presses > 0 ? scheme.onSurface : scheme.outline));
    }
    const WheelReport wheel = _diagnostics.wheel();
    const std::array<std::int64_t, 5> wheelFigures = {wheel.up, wheel.down, wheel.left, wheel.right, wheel.reversals};
    for (std::size_t i = 0; i < wheelFigures.size(); ++i) {
        _wheelValues[i]->setText(qText(decimalText(wheelFigures[i])));
        _wheelValues[i]->setAccessibleName(_wheelColumns[i]->text());
        const bool horizontalColumn = i == 2 || i == 3;
        _wheelColumns[i]->setVisible(!horizontalColumn || wheel.horizontal());
        _wheelValues[i]->setVisible(!horizontalColumn || wheel.horizontal());
    }
    const bool reversed = wheel.reversals > 0;
    setTextLook(*_wheelValues[4], reversed ? bold : body, harnox::qColor(reversed ? scheme.error : scheme.onSurface));
    _bounceLabel->setText(qText(fillIn(texts.verdictLine, {{"button", texts.bounceWindow},
                                                           {"verdict", fillIn(texts.msValue, {{"v", decimalText(_diagnostics.bounceWindowMs())}})}})));
    _logModel->refresh();
}

void SwitchDiagnosticsWindow::_setBounceWindow(int ms)
{
    const int stepped = static_cast<int>(SwitchDiagnostics::minBounceWindowMs) +
                        (ms - static_cast<int>(SwitchDiagnostics::minBounceWindowMs) + bounceStepMs / 2) / bounceStepMs *
                            bounceStepMs;
    _diagnostics.setBounceWindowMs(stepped);
    // The write's outcome is not awaited: a failed write keeps the choice for
    // this run and is never shown.
    storeBounceWindowMs(*_container.read(harnox::settingsServiceProvider), _diagnostics.bounceWindowMs());
    refresh();
}

void SwitchDiagnosticsWindow::_chooseExportFile()
{
    const DiagnosticsTexts& texts = _strings->diagnostics();
    const QString csv = QStringLiteral("CSV (*.csv)");
    const QString json = QStringLiteral("JSON (*.json)");
    QString chosenFilter = csv;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, qText(texts.exportTitle),
                                                folder + QStringLiteral("/pelloro-switches.csv"),
                                                csv + QStringLiteral(";;") + json, &chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += chosenFilter == json ? QStringLiteral(".json") : QStringLiteral(".csv");
    }
    exportTo(path);
}

bool SwitchDiagnosticsWindow::exportTo(const QString& path)
{
    const DiagnosticsTexts& texts = _strings->diagnostics();
    const bool asJson = QFileInfo(path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0;
    const std::string content = asJson ? diagnosticsJson(_diagnostics) : diagnosticsCsv(_diagnostics);
    const QString shownPath = QDir::toNativeSeparators(path);
    const auto files = harnox::systemSettingsFileSystem();
    const auto failure = writeExportFile(harnox::pathFromUtf8(path.toStdString()), content, *files);
    const harnox::ColorScheme scheme = _container.read(harnox::activeColorSchemeProvider);
    if (failure) {
        _status->setText(qText(fillIn(texts.exportFailed, {{"path", shownPath.toStdString()}, {"reason", *failure}})));
        setTextLook(*_status, textStyle(font(), typeScale::bodyMedium), harnox::qColor(scheme.error));
        return false;
    }
    _status->setText(qText(fillIn(texts.exportSaved, {{"path", shownPath.toStdString()}})));
    setTextLook(*_status, textStyle(font(), typeScale::bodyMedium), harnox::qColor(scheme.onSurfaceVariant));
    return true;
}

} // namespace pelloro

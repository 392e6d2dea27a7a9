/*
 * Runs the sensor check in a window of its own: it gathers live reports or a recording into one
 * run and shows that run on the tab in front. While the window is open it holds a use of the live
 * source, whose news comes in through sourceChanged and reportsArrived. Those update the run
 * without drawing it; a ticker compares the run's revision with the one last shown and brings the
 * screen up to date. Actions that change the run call refresh themselves. While _recording is set
 * the run belongs to a file, and live input is kept out of it.
 */
#include "pelloro/ui/sensor/SensorCheckWindow.h"

#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/l10n/DecimalText.h"
#include "pelloro/l10n/FillIn.h"
#include "pelloro/l10n/SensorWording.h"
#include "pelloro/logic/DiagnosticsExport.h"
#include "pelloro/recording/AnalyseCommand.h"
#include "pelloro/sensor/SensorCheckFiles.h"
#include "harnox/platform/Utf8Path.h"
#include "harnox/platform/widgets/QtTickSource.h"
#include "harnox/services/SettingsFileSystem.h"
#include "pelloro/ui/LiveInputProvider.h"
#include "pelloro/ui/LabelSlot.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/sensor/SensorLabels.h"
#include "pelloro/ui/sensor/CpiPage.h"
#include "pelloro/ui/sensor/ReportRatePage.h"
#include "pelloro/ui/sensor/SourcePage.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>

namespace pelloro {
namespace {

QPushButton* makeButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    return button;
}

} // namespace

SensorCheckWindow::SensorCheckWindow(harnox::state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent, Qt::Window), _container(container), _ticks(container.read(harnox::tickSourceProvider)),
      _live(container.read(liveInputProvider))
{
    setObjectName(QStringLiteral("sensorCheck"));
    // Closing only hides the window, so the run is still there when it is shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(760, 600);
    _strings = container.read(appStringsProvider);

    _sourceLine = wrappingLabel(QStringLiteral("sourceLine"), this);
    _howTo = makeButton(QStringLiteral("sourceHowTo"), this);
    harnox::setHarnoxStyleProperty(*_howTo, "harnoxButton", QStringLiteral("text"));
    _problem = wrappingLabel(QStringLiteral("problemLine"), this);
    auto* source = new QHBoxLayout();
    source->setSpacing(8);
    source->addWidget(_sourceLine, 1);
    source->addWidget(_howTo, 0, Qt::AlignVCenter);

    _tabs = new QTabWidget(this);
    _tabs->setObjectName(QStringLiteral("sensorTabs"));
    _tabs->setDocumentMode(true);
    _ratePage = new ReportRatePage(container, _tabs);
    _cpiPage = new CpiPage(container, _tabs);
    _sourcePage = new SourcePage(_tabs);
    _tabs->addTab(_ratePage, QString());
    _tabs->addTab(_cpiPage, QString());
    _tabs->addTab(_sourcePage, QString());
    // Connected after the tabs are in: adding the first one already changes the current tab, and
    // refresh would then reach for buttons that aren't made yet.
    connect(_tabs, &QTabWidget::currentChanged, this, [this] { refresh(); });
    connect(_howTo, &QPushButton::clicked, this, [this] { _tabs->setCurrentWidget(_sourcePage); });
    connect(_ratePage, &ReportRatePage::devicePicked, this, [this](input::DeviceIndex device) {
        _run->pickDevice(device);
        refresh();
    });
    connect(_cpiPage, &CpiPage::distanceChanged, this, [this] { refresh(); });

    _startStop = makeButton(QStringLiteral("startStop"), this);
    connect(_startStop, &QPushButton::clicked, this, [this] { _startOrStop(); });
    _clearButton = makeButton(QStringLiteral("clearButton"), this);
    connect(_clearButton, &QPushButton::clicked, this, [this] { _clear(); });
    _openButton = makeButton(QStringLiteral("openButton"), this);
    connect(_openButton, &QPushButton::clicked, this, [this] { _chooseRecording(); });
    _exportButton = makeButton(QStringLiteral("exportButton"), this);
    connect(_exportButton, &QPushButton::clicked, this, [this] { _chooseExportFile(); });
    _status = wrappingLabel(QStringLiteral("status"), this);
    _status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* actions = new QHBoxLayout();
    actions->setSpacing(8);
    actions->addWidget(_startStop);
    actions->addWidget(_clearButton);
    actions->addWidget(_openButton);
    actions->addWidget(_exportButton);
    actions->addSpacing(8);
    actions->addWidget(new LabelSlot(*_status, this), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(6);
    layout->addLayout(source);
    layout->addWidget(_problem);
    layout->addWidget(_tabs, 1);
    layout->addLayout(actions);

    // Scheme roles follow every change of the look by themselves.
    const QFont body = harnox::textFont(font(), harnox::typeScale::bodyMedium);
    setTextLook(*_sourceLine, body, &harnox::ColorScheme::onSurfaceVariant);
    setTextLook(*_problem, harnox::textFont(font(), harnox::typeScale::bodyMedium.withWeight(QFont::DemiBold)),
                &harnox::ColorScheme::error);
    // Comes after all the widgets are made, since it sets their texts and ends in refresh.
    _applyTexts();
    _stringsSubscription = container.listen(appStringsProvider, [this] {
        _strings = _container.read(appStringsProvider);
        _applyTexts();
    });
}

SensorCheckWindow::~SensorCheckWindow() = default;

void SensorCheckWindow::_tick()
{
    // An unchanged revision means there is nothing new to draw, so a mouse at rest costs one
    // comparison per tick.
    if (_run->revision() == _shownRevision) {
        return;
    }
    // The graphs move at the frame rate; the figures change only as fast as they can be read.
    if (++_frames % figuresEveryFrames == 0 || _tabs->currentWidget() != _ratePage) {
        refresh();
    } else {
        // _shownRevision is left as it is here, so the next tick still sees a difference. After
        // the last report the ticks therefore go on until a full refresh has brought the figures
        // up to date as well.
        _ratePage->showGraphs(*_run);
    }
}

void SensorCheckWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Opened (not merely restored from the taskbar): measure from now on.
    if (!event->spontaneous() && !_use) {
        _use = _live->use(*this);
    }
    // Not left to the ticker, which skips a run whose revision hasn't moved since it was last
    // shown.
    refresh();
    _refreshTicker = _ticks->every(refreshInterval, [this] { _tick(); });
}

void SensorCheckWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Stops for a minimised window too, as nobody sees it drawn. Its use of the source is kept in
    // that case, so reports are still gathered, and showEvent draws them on return.
    _refreshTicker.stop();
    if (!event->spontaneous()) {
        // Closed: the source goes unless another window reads it.
        _use.reset();
    }
}

void SensorCheckWindow::sourceChanged()
{
    const input::LiveSourceState& state = _live->state();
    // A new generation starts the run over with the devices of the source as it is now. Under a
    // recording the number is only noted; _startOrStop does the same work when the user goes back
    // to the live source.
    if (state.generation != _generation) {
        _generation = state.generation;
        if (!_recording) {
            _run->restart();
            _run->addDevices(_live->devices());
            _setStatus({}, false);
        }
    }
    // This stands for "nothing shown yet", so the next tick refreshes even without a new report:
    // the source line or the problem line may have changed.
    _shownRevision = ~std::uint64_t{0};
}

void SensorCheckWindow::reportsArrived(const input::ReportBatch& batch)
{
    // Live reports would mix with those of the opened file, so they are let go while a recording
    // is shown.
    if (_recording) {
        return;
    }
    _run->addDevices(batch.devices);
    _run->add(batch.reports);
    // Both kinds of loss become one number: 3 lost and 2 dropped count as 5.
    _run->countLost(batch.lost + batch.dropped);
}

QString SensorCheckWindow::_sourceText() const
{
    const SensorTexts& texts = _strings->sensor();
    return _recording ? qText(recordingLine(texts, _recording->toStdString()))
                      : qText(sourceLine(texts, _live->state()));
}

void SensorCheckWindow::refresh()
{
    _shownRevision = _run->revision();
    const SensorTexts& texts = _strings->sensor();
    const input::LiveSourceState& state = _live->state();
    _sourceLine->setText(_sourceText());
    _howTo->setVisible(!_recording && state.deviceAccessWouldHelp);
    const QString problem = _recording ? QString() : qText(problemLine(texts, state));
    _problem->setText(problem);
    _problem->setVisible(!problem.isEmpty());
    // A recording counts as not measuring, so the button offers to start, which leads back to the
    // live source.
    const bool measuring = _run->running() && !_recording;
    _startStop->setText(qText(measuring ? texts.stopButton : texts.startButton));
    // A failure stays until _setStatus replaces it. Other messages stay until the count moves:
    // after an export with 5 reports lost, _lostShown is 5 and the message holds; a sixth loss
    // replaces it.
    if (_run->lost() != _lostShown && !_statusFailure) {
        _lostShown = _run->lost();
        const auto lost = static_cast<std::int64_t>(_lostShown);
        _status->setText(lost > 0 ? qText(fillIn(texts.lostReports.forCount(lost), {{"n", decimalText(lost)}}))
                                  : QString());
    }
    // Only the page in front is filled; currentChanged calls refresh when another one comes
    // forward.
    QWidget* page = _tabs->currentWidget();
    if (page == _ratePage) {
        _ratePage->showRun(*_run, measuring || _recording ? QString() : qText(texts.stopped));
    } else if (page == _cpiPage) {
        _cpiPage->showRun(*_run);
    } else {
        _sourcePage->showSource(_sourceLine->text(), state);
    }
}

void SensorCheckWindow::_applyTexts()
{
    const SensorTexts& texts = _strings->sensor();
    setWindowTitle(qText(texts.windowTitle));
    _howTo->setText(qText(texts.sourceHowTo));
    _tabs->setTabText(_tabs->indexOf(_ratePage), qText(texts.rateTab));
    _tabs->setTabText(_tabs->indexOf(_cpiPage), qText(texts.cpiTab));
    _tabs->setTabText(_tabs->indexOf(_sourcePage), qText(texts.sourceTab));
    _clearButton->setText(qText(_strings->diagnostics().clearButton));
    _openButton->setText(qText(texts.openButton));
    _exportButton->setText(qText(_strings->diagnostics().exportButton));
    // The pages get their texts before the refresh below, as the rate page shows no run without
    // them.
    _ratePage->applyTexts(*_strings);
    _cpiPage->applyTexts(*_strings);
    _sourcePage->applyTexts(*_strings);
    _setStatus({}, false);
    // Must follow _setStatus, which sets _lostShown to the present count. With this value the
    // count differs again, so refresh writes the line about lost reports in the new language.
    _lostShown = ~std::uint64_t{0};
    refresh();
}

void SensorCheckWindow::_startOrStop()
{
    // With a recording open the button doesn't toggle anything: it leaves the file and begins a
    // new live run.
    if (_recording) {
        // Back to the live source, with what it has named so far.
        _recording.reset();
        _run->restart();
        _run->addDevices(_live->devices());
    } else {
        _run->setRunning(!_run->running());
    }
    _setStatus({}, false);
    refresh();
}

void SensorCheckWindow::_clear()
{
    _run->clear();
    _setStatus({}, false);
    refresh();
}

// Call this after the run has been changed or replaced: it notes the run's lost count, and a count
// from before the change would let the next refresh overwrite the text just set.
void SensorCheckWindow::_setStatus(const QString& text, bool failure)
{
    _statusFailure = failure;
    _status->setText(text);
    _lostShown = _run->lost();
    setTextLook(*_status, harnox::textFont(font(), harnox::typeScale::bodyMedium),
                failure ? &harnox::ColorScheme::error : &harnox::ColorScheme::onSurfaceVariant);
}

void SensorCheckWindow::_chooseExportFile()
{
    const QString csv = QStringLiteral("CSV (*.csv)");
    const QString json = QStringLiteral("JSON (*.json)");
    QString chosenFilter = json;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, qText(_strings->sensor().exportTitle),
                                                folder + QStringLiteral("/pelloro-sensor.json"),
                                                json + QStringLiteral(";;") + csv, &chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    // A name without an ending gets that of the chosen filter, as exportTo goes by the ending:
    // "mouse" with the CSV filter becomes "mouse.csv".
    if (QFileInfo(path).suffix().isEmpty()) {
        path += chosenFilter == csv ? QStringLiteral(".csv") : QStringLiteral(".json");
    }
    exportTo(path);
}

bool SensorCheckWindow::exportTo(const QString& path)
{
    const DiagnosticsTexts& texts = _strings->diagnostics();
    // The ending alone decides the format: "run.JSON" gives JSON, while "run.txt", like any other
    // ending, gives CSV.
    const bool asJson = QFileInfo(path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0;
    // Native separators are for the messages only; the file is written under the path as given.
    const std::string shownPath = QDir::toNativeSeparators(path).toStdString();
    const auto files = harnox::systemSettingsFileSystem();
    const auto failure =
        writeExportFile(harnox::pathFromUtf8(path.toStdString()), sensor::sensorCheckExport(*_run, asJson), *files);
    if (failure) {
        _setStatus(qText(fillIn(texts.exportFailed, {{"path", shownPath}, {"reason", *failure}})), true);
        return false;
    }
    _setStatus(qText(fillIn(texts.exportSaved, {{"path", shownPath}})), false);
    return true;
}

void SensorCheckWindow::_chooseRecording()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getOpenFileName(this, qText(_strings->sensor().openTitle), folder);
    if (!path.isEmpty()) {
        openRecording(path);
    }
}

bool SensorCheckWindow::openRecording(const QString& path)
{
    // The file is read before anything is replaced, so one that can't be used leaves the present
    // run and its source line as they were.
    sensor::RecordingRun read = sensor::readRecordingRun(harnox::pathFromUtf8(path.toStdString()));
    if (!read.run) {
        const std::string shownPath = QDir::toNativeSeparators(path).toStdString();
        _setStatus(qText(recording::recordingProblemLine(_strings->recording(), shownPath, read.outcome)), true);
        return false;
    }
    _run = std::move(read.run);
    _recording = QFileInfo(path).fileName();
    const SensorTexts& texts = _strings->sensor();
    // One remark at most is shown, and skipped lines come first: a file that has both skipped
    // lines and a cut end is reported for the skipped lines alone.
    _setStatus(read.outcome.skipped > 0 ? qText(texts.linesSkipped)
               : read.outcome.cutShort  ? qText(texts.cutShort)
                                        : QString(),
               false);
    // Needed at once, because the new run's revision may happen to equal _shownRevision, and the
    // ticker would then leave the old figures up.
    refresh();
    return true;
}

} // namespace pelloro

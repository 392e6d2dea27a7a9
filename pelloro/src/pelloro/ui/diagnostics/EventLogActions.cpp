/*
 * Empties the run shown or exports its event log to a file, and reports the export's outcome in a
 * label beside the buttons. The Export button asks for a path and passes it to exportTo, which
 * builds the whole content in memory before writing. The run is looked up in the shared runs at
 * each click or export, so this row needs no notice when another run is shown. applyTexts must
 * come before an export, which reads its words through _strings.
 */
#include "pelloro/ui/diagnostics/EventLogActions.h"

#include "harnox/platform/Utf8Path.h"
#include "harnox/services/SettingsFileSystem.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/l10n/FillIn.h"
#include "pelloro/logic/DiagnosticsExport.h"
#include "pelloro/ui/ScreenText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

namespace pelloro {

EventLogActions::EventLogActions(SwitchDiagnosticsRuns& runs, QWidget* parent) : QWidget(parent), _runs(runs)
{
    setObjectName(QStringLiteral("logActions"));
    _clearButton = new QPushButton(this);
    _clearButton->setObjectName(QStringLiteral("clearButton"));
    connect(_clearButton, &QPushButton::clicked, this, [this] {
        // The signal goes out last, so that a listener that refreshes finds the run already empty.
        _runs.shownRun().clear();
        _status->clear();
        emit cleared();
    });
    _exportButton = new QPushButton(this);
    _exportButton->setObjectName(QStringLiteral("exportButton"));
    connect(_exportButton, &QPushButton::clicked, this, [this] { _chooseExportFile(); });
    _status = namedLabel(QStringLiteral("exportStatus"), this);
    _status->setWordWrap(true);
    _status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Spaced as the rows of the window around it.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    row->addWidget(_clearButton);
    row->addWidget(_exportButton);
    row->addSpacing(12);
    row->addWidget(_status, 1);
}

void EventLogActions::applyTexts(const AppStrings& strings)
{
    _strings = &strings;
    const DiagnosticsTexts& texts = strings.diagnostics();
    _clearButton->setText(qText(texts.clearButton));
    _exportButton->setText(qText(texts.exportButton));
    _status->clear();
}

void EventLogActions::_showOutcome(const QString& text, bool failed)
{
    _status->setText(text);
    setTextLook(*_status, harnox::textFont(font(), harnox::typeScale::bodyMedium),
                failed ? &harnox::ColorScheme::error : &harnox::ColorScheme::onSurfaceVariant);
}

void EventLogActions::_chooseExportFile()
{
    const DiagnosticsTexts& texts = _strings->diagnostics();
    const QString csv = QStringLiteral("CSV (*.csv)");
    const QString json = QStringLiteral("JSON (*.json)");
    QString chosenFilter = csv;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The dialog writes the filter the user ended on into chosenFilter, and returns an empty path
    // when it is cancelled.
    QString path =
        QFileDialog::getSaveFileName(this, qText(texts.exportTitle), folder + QStringLiteral("/pelloro-switches.csv"),
                                     csv + QStringLiteral(";;") + json, &chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    // A name without a suffix takes the filter's: "log" under the JSON filter becomes "log.json".
    // A suffix that was typed stays and decides the format, so "log.txt" is written as CSV under
    // either filter.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += chosenFilter == json ? QStringLiteral(".json") : QStringLiteral(".csv");
    }
    exportTo(path);
}

bool EventLogActions::exportTo(const QString& path)
{
    const DiagnosticsTexts& texts = _strings->diagnostics();
    // What follows the last dot counts, in either case: "run.csv.JSON" gives JSON, "run.json.bak"
    // gives CSV.
    const bool asJson = QFileInfo(path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0;
    // One id serves the log, the device name and the timing, so that all three describe the same
    // run.
    const SwitchRunId shown = _runs.shown();
    const SwitchDiagnostics& run = _runs.run(shown);
    const DiagnosticsOrigin origin{.device = _runs.name(shown), .timedBy = _runs.timedBy(shown)};
    const std::string content = asJson ? diagnosticsJson(run, origin) : diagnosticsCsv(run);
    const std::string shownPath = QDir::toNativeSeparators(path).toStdString();
    const auto files = harnox::systemSettingsFileSystem();
    // A value here is the reason for the failure; an empty result means the file was written.
    const auto failure = writeExportFile(harnox::pathFromUtf8(path.toStdString()), content, *files);
    if (failure) {
        _showOutcome(qText(fillIn(texts.exportFailed, {{"path", shownPath}, {"reason", *failure}})), true);
        return false;
    }
    _showOutcome(qText(fillIn(texts.exportSaved, {{"path", shownPath}})), false);
    return true;
}

} // namespace pelloro

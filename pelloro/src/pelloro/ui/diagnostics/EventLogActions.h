#pragma once

#include "pelloro/logic/SwitchDiagnosticsRuns.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace pelloro {

class AppStrings;

/// The row under the diagnostics' event log: Clear and Export of the run shown,
/// and the outcome of the last export (where the log was saved, or why nothing
/// was written, in the theme's error colour). Named "clearButton",
/// "exportButton", "exportStatus".
class EventLogActions final : public QWidget {
    Q_OBJECT

public:
    EventLogActions(SwitchDiagnosticsRuns& runs, QWidget* parent);

    /// The buttons in `strings`' language; the outcome of an export made in
    /// another language is cleared.
    void applyTexts(const AppStrings& strings);
    /// Writes the log to `path` (JSON for a ".json" name, CSV otherwise), whole or
    /// not at all, and shows the outcome. True when written.
    bool exportTo(const QString& path);

signals:
    /// The run was cleared.
    void cleared();

private:
    void _chooseExportFile();
    /// Shows `text` as the outcome, in the error colour for a failure.
    void _showOutcome(const QString& text, bool failed);

    SwitchDiagnosticsRuns& _runs;
    const AppStrings* _strings = nullptr;
    QPushButton* _clearButton = nullptr;
    QPushButton* _exportButton = nullptr;
    QLabel* _status = nullptr;
};

} // namespace pelloro

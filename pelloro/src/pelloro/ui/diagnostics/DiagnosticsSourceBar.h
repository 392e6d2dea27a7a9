#pragma once

#include "pelloro/input/LiveInput.h"
#include "pelloro/logic/SwitchDiagnosticsRuns.h"
#include "pelloro/logic/SwitchTiming.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;

namespace pelloro {

class AppStrings;

/// The line at the top of the switch diagnostics: what times the presses
/// ("X11 raw events: time of arrival at Pelloro", or the window system's
/// events), the choice of the run shown (one per mouse, the window system's
/// presses as "any mouse"), and under them, in the theme's error colour, the one
/// sentence on why the window system times the presses when a precise source
/// was there. Named "sourceLine", "deviceChoice", "sourceProblem".
///
/// The choice lists the runs that hold events, and the run shown; it is hidden
/// while no precise source times the presses and no mouse has a run of its own.
class DiagnosticsSourceBar final : public QWidget {
    Q_OBJECT

public:
    explicit DiagnosticsSourceBar(QWidget* parent);

    void applyTexts(const AppStrings& strings);
    /// Shows `timing`, `state`'s source and `runs`' choice.
    void showSource(SwitchTiming timing, const input::LiveSourceState& state, const SwitchDiagnosticsRuns& runs);

signals:
    /// The user chose a run in the list.
    void runPicked(SwitchRunId run);

private:
    struct Choice {
        SwitchRunId run = 0;
        QString name;
        bool operator==(const Choice&) const = default;
    };

    QString _nameOf(const SwitchDiagnosticsRuns& runs, SwitchRunId run) const;

    const AppStrings* _strings = nullptr;
    QLabel* _sourceLine = nullptr;
    QLabel* _deviceLabel = nullptr;
    QComboBox* _devices = nullptr;
    QLabel* _problem = nullptr;
    std::vector<Choice> _choices;
    /// Set while the list is brought up to date, so that only the user's choice picks.
    bool _updating = false;
};

} // namespace pelloro

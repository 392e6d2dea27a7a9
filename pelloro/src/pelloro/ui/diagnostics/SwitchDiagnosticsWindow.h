#pragma once

#include "harnox/platform/TickSource.h"
#include "harnox/state/ProviderContainer.h"
#include "pelloro/logic/SwitchDiagnostics.h"

#include <QWidget>

#include <chrono>
#include <memory>

class QLabel;
class QTableView;

namespace harnox {
class HarnoxSectionHeader;
}

namespace pelloro {

class AppStrings;
class DiagnosticsPressArea;
class EventLogActions;
class EventLogModel;
class SwitchFigures;

/// The switch diagnostics in a window of their own, beside the test screen and
/// without touching its figures: a press area, the figures per button and of the
/// wheel with the bounce window (SwitchFigures), and the event log with Clear and
/// Export (EventLogActions).
///
/// Input is recorded as it comes; the figures and the log are brought up to
/// date at most every `refreshInterval` (on the interface's tick source), so a
/// flood of events costs one refresh per period, not one per event; a closed
/// (hidden) window does not refresh. The window follows a new language through
/// the texts it watches and a new theme through the palette.
class SwitchDiagnosticsWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds refreshInterval{50};

    explicit SwitchDiagnosticsWindow(harnox::state::ProviderContainer& container, QWidget* parent = nullptr);
    ~SwitchDiagnosticsWindow() override;

    const SwitchDiagnostics& diagnostics() const { return *_run; }
    DiagnosticsPressArea* pressArea() const { return _pressArea; }
    QTableView* logView() const { return _logView; }
    /// Writes the log to `path` (JSON for a ".json" name, CSV otherwise), whole or
    /// not at all, and shows the outcome in the status line. True when written.
    bool exportTo(const QString& path);
    /// Brings the figures and the log up to date now.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _applyTexts();
    /// The window's own background and text colours from the theme.
    void _applyColors();

    harnox::state::ProviderContainer& _container;
    std::shared_ptr<harnox::TickSource> _ticks;
    const AppStrings* _strings = nullptr;
    /// The app's run, shared with every window shown for it.
    std::shared_ptr<SwitchDiagnostics> _run;
    SwitchDiagnostics& _diagnostics;
    std::uint64_t _shownRevision = ~std::uint64_t{0};
    /// Set while the window gives itself the theme's colours, whose new palette
    /// comes back as a change of its own.
    bool _applyingColors = false;

    DiagnosticsPressArea* _pressArea = nullptr;
    SwitchFigures* _figures = nullptr;
    harnox::HarnoxSectionHeader* _logHeader = nullptr;
    EventLogModel* _logModel = nullptr;
    QTableView* _logView = nullptr;
    EventLogActions* _actions = nullptr;
    QLabel* _linuxNote = nullptr;
    harnox::Ticker _refreshTicker;

    harnox::state::Subscription _stringsSubscription;
};

} // namespace pelloro

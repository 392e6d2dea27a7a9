#pragma once

#include "harnox/platform/TickSource.h"
#include "harnox/platform/WallClock.h"
#include "harnox/state/ProviderContainer.h"
#include "pelloro/input/LiveInput.h"
#include "pelloro/logic/PreciseSwitchFeed.h"
#include "pelloro/logic/SwitchDiagnosticsRuns.h"
#include "pelloro/logic/SwitchTiming.h"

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
class DiagnosticsSourceBar;
class EventLogActions;
class EventLogModel;
class SwitchFigures;

/// The switch diagnostics in a window of their own, beside the test screen and
/// without touching its figures: what times the presses and the mouse shown
/// (DiagnosticsSourceBar), a press area, the figures per button and of the
/// wheel with the bounce window (SwitchFigures), and the event log with Clear and
/// Export (EventLogActions), all of the run shown.
///
/// While it is open it reads the app's live input service. When its precise
/// source reads and sees the presses over Pelloro's window, presses, releases
/// and notches come from it with its times, each mouse into its own run
/// (PreciseSwitchFeed: only those over the press area count); otherwise, and
/// as soon as the source loses its mice or fails, from the window system's
/// events on the press area, each press from one of the two, never both. A
/// source that delivers none of `blindAfterPresses` presses made over the
/// press area is taken as not seeing Pelloro's window.
///
/// Input is recorded as it comes; the figures and the log are brought up to
/// date at most every `refreshInterval` (on the interface's tick source), so a
/// flood of events costs one refresh per period, not one per event; a closed
/// (hidden) window does not refresh. The window follows a new language through
/// the texts it watches and a new theme through the palette.
class SwitchDiagnosticsWindow : public QWidget, private input::LiveInputListener {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds refreshInterval{50};
    static constexpr int blindAfterPresses = 8;

    explicit SwitchDiagnosticsWindow(harnox::state::ProviderContainer& container, QWidget* parent = nullptr);
    ~SwitchDiagnosticsWindow() override;

    /// The run shown.
    const SwitchDiagnostics& diagnostics() const { return _runs->shownRun(); }
    /// What times the presses now.
    SwitchTiming timing() const { return _timing; }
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
    void sourceChanged() override;
    void reportsArrived(const input::ReportBatch& batch) override;

    /// Takes up a source started since, and the timing the source allows now.
    void _followSource();
    void _setTiming(SwitchTiming timing);
    /// A press over the press area that the window system saw while the source times them.
    void _pressLeftToSource();
    void _applyTexts();
    /// The window's own background and text colours from the theme.
    void _applyColors();

    harnox::state::ProviderContainer& _container;
    std::shared_ptr<harnox::TickSource> _ticks;
    std::shared_ptr<const harnox::WallClock> _wallClock;
    const AppStrings* _strings = nullptr;
    /// The app's runs, shared with every window shown for them.
    std::shared_ptr<SwitchDiagnosticsRuns> _runs;
    std::shared_ptr<input::LiveInput> _live;
    input::LiveInput::Use _use;
    PreciseSwitchFeed _feed;
    /// The source generation the feed follows; 0 before the first.
    std::uint64_t _generation = 0;
    SwitchTiming _timing = SwitchTiming::noSource;
    /// Presses over the press area the source has not delivered, while it has
    /// delivered none since it started, and whether that made it blind.
    int _pressesUnseen = 0;
    bool _blind = false;
    std::uint64_t _shownRevision = ~std::uint64_t{0};
    /// Set while the window gives itself the theme's colours, whose new palette
    /// comes back as a change of its own.
    bool _applyingColors = false;

    DiagnosticsSourceBar* _sourceBar = nullptr;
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

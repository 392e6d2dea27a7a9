#pragma once

#include "pelloro/input/InputSource.h"
#include "pelloro/logic/SwitchDiagnostics.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelloro {

/// One of the runs `SwitchDiagnosticsRuns` keeps.
using SwitchRunId = std::size_t;

/// The switch diagnostics' runs: one fed by the window system's events, which
/// cannot tell mice apart, and one per mouse a precise source named. A mouse's
/// run is found again by its name (and, among mice of one name, by their order)
/// when a source starts afresh and numbers its devices anew, so a run outlives
/// the window that showed it.
///
/// The run shown is the one the user picked, else the one that recorded last
/// (the window system's before any). Every run judges bounces by the same
/// window. Runs are made on first use; at most `maxDeviceRuns` of mice, so
/// memory stays bounded whatever a source names.
///   SwitchDiagnosticsRuns runs;
///   const SwitchRunId mouse = *runs.deviceRun("USB Optical Mouse", 0, input::SourceKind::x11Raw);
///   runs.press(mouse, SwitchButton::left, 5'000'000);
///   runs.shown() == mouse
class SwitchDiagnosticsRuns {
public:
    static constexpr SwitchRunId windowEvents = 0;
    static constexpr std::size_t maxDeviceRuns = 8;

    explicit SwitchDiagnosticsRuns(std::int64_t bounceWindowMs = SwitchDiagnostics::defaultBounceWindowMs);

    /// The run of the `ordinal`-th mouse named `name` (0: the first of that
    /// name), timed by a source of `kind`; made on first use, none once
    /// `maxDeviceRuns` are made.
    std::optional<SwitchRunId> deviceRun(std::string_view name, std::size_t ordinal, input::SourceKind kind);

    /// How many runs exist, the window system's included; ids are below it.
    std::size_t size() const { return _runs.size(); }
    /// The run `id` (an unknown id gives the window system's run).
    SwitchDiagnostics& run(SwitchRunId id);
    const SwitchDiagnostics& run(SwitchRunId id) const;
    /// The mouse's name; empty for the window system's run.
    const std::string& name(SwitchRunId id) const;
    /// Which of the mice of that name it is (0: the first).
    std::size_t ordinal(SwitchRunId id) const { return _entry(id).ordinal; }
    /// The kind of precise source that timed the run's events last; none for the
    /// window system's run.
    std::optional<input::SourceKind> timedBy(SwitchRunId id) const;

    /// Record into run `id`, which becomes the latest.
    void press(SwitchRunId id, SwitchButton button, std::int64_t timeMicros);
    void release(SwitchRunId id, SwitchButton button, std::int64_t timeMicros);
    void notch(SwitchRunId id, WheelDirection direction, std::int64_t timeMicros);

    SwitchRunId shown() const;
    SwitchDiagnostics& shownRun() { return run(shown()); }
    const SwitchDiagnostics& shownRun() const { return run(shown()); }
    /// The user picks a run: it stays shown until `followLatest`.
    void pick(SwitchRunId id);
    /// Shows the run that recorded last again.
    void followLatest();
    bool picked() const { return _picked.has_value(); }

    /// Applies to every run (see `SwitchDiagnostics::setBounceWindowMs`).
    void setBounceWindowMs(std::int64_t bounceWindowMs);
    std::int64_t bounceWindowMs() const { return run(windowEvents).bounceWindowMs(); }

    /// Changes with every event recorded into any run, every clear and every
    /// change of the run shown.
    std::uint64_t revision() const;

private:
    struct Entry {
        std::string name;
        std::size_t ordinal = 0;
        std::optional<input::SourceKind> kind;
        std::unique_ptr<SwitchDiagnostics> run;
    };

    const Entry& _entry(SwitchRunId id) const { return _runs[id < _runs.size() ? id : windowEvents]; }
    void _recorded(SwitchRunId id);

    std::vector<Entry> _runs;
    SwitchRunId _latest = windowEvents;
    std::optional<SwitchRunId> _picked;
    std::uint64_t _changes = 0;
};

} // namespace pelloro

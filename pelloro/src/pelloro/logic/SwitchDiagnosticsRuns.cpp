/*
 * Keeps a list of runs, with the window system's at index 0, and routes each event to one by its
 * index. Runs are only ever appended, so an id handed out stays valid. Recording an event also
 * marks its run as the latest, which decides what is shown unless a run was picked.
 */
#include "pelloro/logic/SwitchDiagnosticsRuns.h"

#include <algorithm>
#include <utility>

namespace pelloro {

SwitchDiagnosticsRuns::SwitchDiagnosticsRuns(std::int64_t bounceWindowMs)
{
    Entry windowSystem;
    windowSystem.run = std::make_unique<SwitchDiagnostics>(bounceWindowMs);
    _runs.push_back(std::move(windowSystem));
}

std::optional<SwitchRunId> SwitchDiagnosticsRuns::deviceRun(std::string_view name, std::size_t ordinal,
                                                            input::SourceKind kind)
{
    // Skips the first entry, so a mouse with an empty name and ordinal 0 cannot match the window
    // system's run.
    const auto found = std::find_if(_runs.begin() + 1, _runs.end(), [&](const Entry& entry) {
        return entry.name == name && entry.ordinal == ordinal;
    });
    if (found != _runs.end()) {
        found->kind = kind;
        return static_cast<SwitchRunId>(found - _runs.begin());
    }
    // The window system's run takes one place: with 8 mice the size is 9, and a further mouse gets
    // none.
    if (_runs.size() > maxDeviceRuns) {
        return std::nullopt;
    }
    _runs.push_back(Entry{
        .name = std::string(name),
        .ordinal = ordinal,
        .kind = kind,
        .run = std::make_unique<SwitchDiagnostics>(bounceWindowMs()),
    });
    ++_changes;
    return _runs.size() - 1;
}

SwitchDiagnostics& SwitchDiagnosticsRuns::run(SwitchRunId id)
{
    return *_entry(id).run;
}

const SwitchDiagnostics& SwitchDiagnosticsRuns::run(SwitchRunId id) const
{
    return *_entry(id).run;
}

const std::string& SwitchDiagnosticsRuns::name(SwitchRunId id) const
{
    return _entry(id).name;
}

std::optional<input::SourceKind> SwitchDiagnosticsRuns::timedBy(SwitchRunId id) const
{
    return _entry(id).kind;
}

void SwitchDiagnosticsRuns::press(SwitchRunId id, SwitchButton button, std::int64_t timeMicros)
{
    run(id).press(button, timeMicros);
    _recorded(id);
}

void SwitchDiagnosticsRuns::release(SwitchRunId id, SwitchButton button, std::int64_t timeMicros)
{
    run(id).release(button, timeMicros);
    _recorded(id);
}

void SwitchDiagnosticsRuns::notch(SwitchRunId id, WheelDirection direction, std::int64_t timeMicros)
{
    run(id).notch(direction, timeMicros);
    _recorded(id);
}

void SwitchDiagnosticsRuns::_recorded(SwitchRunId id)
{
    // run() has already sent an unknown id to the window system's run; the same fallback here
    // keeps _latest on the run that recorded.
    const SwitchRunId known = id < _runs.size() ? id : windowEvents;
    if (known != _latest) {
        _latest = known;
        ++_changes;
    }
}

SwitchRunId SwitchDiagnosticsRuns::shown() const
{
    return _picked.value_or(_latest);
}

void SwitchDiagnosticsRuns::pick(SwitchRunId id)
{
    const SwitchRunId known = id < _runs.size() ? id : windowEvents;
    if (_picked != known) {
        _picked = known;
        ++_changes;
    }
}

void SwitchDiagnosticsRuns::followLatest()
{
    if (_picked) {
        _picked.reset();
        ++_changes;
    }
}

void SwitchDiagnosticsRuns::setBounceWindowMs(std::int64_t bounceWindowMs)
{
    for (Entry& entry : _runs) {
        entry.run->setBounceWindowMs(bounceWindowMs);
    }
    ++_changes;
}

std::uint64_t SwitchDiagnosticsRuns::revision() const
{
    // Each term only grows and no run is removed, so a new event raises the sum and one run's
    // change cannot cancel another's.
    std::uint64_t sum = _changes;
    for (const Entry& entry : _runs) {
        sum += entry.run->revision();
    }
    return sum;
}

} // namespace pelloro

#pragma once

#include "pelloro/input/InputSource.h"
#include "pelloro/input/ReportQueue.h"
#include "pelloro/input/SourceChoice.h"

#include <memory>
#include <string>

namespace pelloro::input::testing {

/// What a test sees of the fake sources it hands out: the queue of the one
/// running now, and how many were started and stopped.
struct FakeSourceProbe {
    ReportQueue* queue = nullptr;
    int choices = 0;
    int starts = 0;
    int stops = 0;
    /// What the next start answers.
    bool startSucceeds = true;
    SourceProblem problemOnFailure = SourceProblem::noPermission;
    /// What the chooser says besides the source.
    bool deviceAccessWouldHelp = false;
    bool limitedToXWindows = false;
    /// The sources' clock, which the test moves.
    std::int64_t nowMicros = 0;
};

/// A source that reads nothing by itself: the test pushes into its queue as the
/// source's thread would.
class FakeInputSource final : public InputSource {
public:
    explicit FakeInputSource(std::shared_ptr<FakeSourceProbe> probe) : _probe(std::move(probe)) {}
    ~FakeInputSource() override { stop(); }

    SourceKind kind() const override { return SourceKind::x11Raw; }
    bool start(ReportQueue& queue) override
    {
        ++_probe->starts;
        if (!_probe->startSucceeds) {
            _problem = _probe->problemOnFailure;
            return false;
        }
        _probe->queue = &queue;
        _running = true;
        return true;
    }
    void stop() override
    {
        if (_running) {
            _running = false;
            ++_probe->stops;
            _probe->queue = nullptr;
        }
    }
    SourceProblem problem() const override { return _problem; }
    std::string detail() const override { return {}; }
    std::int64_t nowMicros() const override { return _probe->nowMicros; }

private:
    std::shared_ptr<FakeSourceProbe> _probe;
    bool _running = false;
    SourceProblem _problem = SourceProblem::none;
};

/// A chooser that hands out fake sources reporting to `probe`, as X11 raw events.
inline auto fakeSourceChooser(std::shared_ptr<FakeSourceProbe> probe)
{
    return [probe] {
        ++probe->choices;
        SourceChoice choice;
        choice.kind = SourceKind::x11Raw;
        choice.deviceAccessWouldHelp = probe->deviceAccessWouldHelp;
        choice.limitedToXWindows = probe->limitedToXWindows;
        choice.source = std::make_unique<FakeInputSource>(probe);
        return choice;
    };
}

} // namespace pelloro::input::testing

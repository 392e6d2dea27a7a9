#pragma once

#include "pelloro/input/InputSource.h"
#include "pelloro/input/ReportQueue.h"

#include <string>

/// A precise source that reads nothing: the session pushes into its queue,
/// which `queue` points to while it runs.
class ScriptedSource final : public pelloro::input::InputSource {
public:
    explicit ScriptedSource(pelloro::input::ReportQueue*& queue) : _queue(queue) {}
    pelloro::input::SourceKind kind() const override { return pelloro::input::SourceKind::x11Raw; }
    bool start(pelloro::input::ReportQueue& queue) override
    {
        _queue = &queue;
        return true;
    }
    void stop() override { _queue = nullptr; }
    pelloro::input::SourceProblem problem() const override { return pelloro::input::SourceProblem::none; }
    std::string detail() const override { return {}; }
    std::int64_t nowMicros() const override { return 0; }

private:
    pelloro::input::ReportQueue*& _queue;
};

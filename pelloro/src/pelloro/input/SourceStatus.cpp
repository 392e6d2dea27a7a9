#include "pelloro/input/SourceStatus.h"

#include "pelloro/input/ReportQueue.h"

#include <utility>

namespace pelloro::input {

void SourceStatus::set(SourceProblem problem, std::string detail, ReportQueue* queue)
{
    {
        const std::scoped_lock lock(_mutex);
        _problem = problem;
        _detail = std::move(detail);
    }
    if (queue != nullptr) {
        queue->setProblem(problem);
    }
}

SourceProblem SourceStatus::problem() const
{
    const std::scoped_lock lock(_mutex);
    return _problem;
}

std::string SourceStatus::detail() const
{
    const std::scoped_lock lock(_mutex);
    return _detail;
}

} // namespace pelloro::input

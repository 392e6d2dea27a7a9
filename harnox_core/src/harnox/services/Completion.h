#pragma once

#include <exception>
#include <future>

namespace harnox {

/// The outcome of a background operation (a settings write, opening a link):
/// becomes ready when the operation is done, and holds its error if it failed.
/// Callers may wait for it or drop it; dropping never blocks.
using Completion = std::shared_future<void>;

inline Completion completedCompletion()
{
    std::promise<void> promise;
    promise.set_value();
    return promise.get_future().share();
}

inline Completion failedCompletion(std::exception_ptr error)
{
    std::promise<void> promise;
    promise.set_exception(std::move(error));
    return promise.get_future().share();
}

} // namespace harnox

#pragma once

namespace pelloro::input {

/// Names the calling thread as the input sources' thread ("pelloro-input"), so
/// that a profiler or a measurement tells it from the interface thread.
void nameInputThread();

} // namespace pelloro::input

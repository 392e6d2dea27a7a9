#pragma once

#include "engine/MethodChannel.h"

#include <functional>

namespace pelloro::plugins {

/// Receives the one answer to a call, now or later.
using MethodReply = std::function<void(const engine::MethodResult&)>;

} // namespace pelloro::plugins

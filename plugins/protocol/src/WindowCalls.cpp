#include "plugin_protocol/WindowCalls.h"

#include <string>
#include <utility>
#include <variant>

namespace pelloro::plugins {

using engine::MethodResult;

WindowCalls::WindowCalls(CurrentWindow currentWindow, AskScreen askScreen)
    : _currentWindow(std::move(currentWindow)), _askScreen(std::move(askScreen))
{
}

void WindowCalls::handle(const engine::MethodCall& call, MethodReply reply) const
{
    if (call.method == window_methods::ensureInitialized) {
        reply(MethodResult::success());
        return;
    }
    const bool needsWindow = call.method == window_methods::waitUntilReadyToShow
                             || call.method == window_methods::show || call.method == window_methods::focus;
    if (!needsWindow) {
        reply(MethodResult::failure(engine::errors::notImplemented, "Unknown method \"" + call.method + "\"."));
        return;
    }
    const std::shared_ptr<PlatformWindow> window = _currentWindow();
    if (window == nullptr) {
        reply(MethodResult::failure(window_errors::noWindow, "The engine has no view window."));
    } else if (call.method == window_methods::waitUntilReadyToShow) {
        _waitUntilReadyToShow(window, call.args, std::move(reply));
    } else if (call.method == window_methods::show) {
        window->show();
        reply(MethodResult::success());
    } else {
        window->focus();
        reply(MethodResult::success());
    }
}

void WindowCalls::_waitUntilReadyToShow(const std::shared_ptr<PlatformWindow>& window, const nlohmann::json& args,
                                        MethodReply reply) const
{
    auto parsed = WindowOptions::parse(args);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        reply(MethodResult::failure(engine::errors::invalidArguments, *problem));
        return;
    }
    const auto& options = std::get<WindowOptions>(parsed);
    window->apply(options);
    if (!options.center) {
        reply(MethodResult::success());
        return;
    }
    // Centring needs the monitor's work area; the answer comes on a later turn,
    // by which time the window may be gone.
    _askScreen([window, reply = std::move(reply)](const MethodResult& screen) {
        if (window->isCurrent()) {
            window->center(screen.ok() ? ScreenInfo::fromJson(screen.value()) : std::nullopt);
        }
        reply(MethodResult::success());
    });
}

} // namespace pelloro::plugins

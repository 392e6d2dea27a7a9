#pragma once

// The window-management channel's method handling, which every platform's plug-in
// shares (protocol: WindowOptions.h): which methods exist, their arguments, the
// order of the steps and every reply. The platform carries out the steps on its
// window (PlatformWindow).

#include "plugin_protocol/MethodReply.h"
#include "plugin_protocol/ScreenInfo.h"
#include "plugin_protocol/WindowOptions.h"

#include "engine/MethodChannel.h"

#include <functional>
#include <memory>
#include <optional>

namespace pelloro::plugins {

/// The top-level window that holds the engine's view, as one platform drives it.
class PlatformWindow {
public:
    virtual ~PlatformWindow() = default;

    /// False once the window has gone or no longer holds the view: a step that
    /// comes later (centring, after the screen's answer) then leaves it alone.
    virtual bool isCurrent() const = 0;
    /// Applies every option that is set, in the order of the options' table, except
    /// the centring.
    virtual void apply(const WindowOptions& options) = 0;
    /// Shows the window, restored if it is minimised.
    virtual void show() = 0;
    /// Raises the window and gives it the keyboard focus.
    virtual void focus() = 0;
    /// Centres the window in the work area of `screen`, the screen-information
    /// channel's answer; without one, in the work area of the window's own monitor.
    virtual void center(const std::optional<ScreenInfo>& screen) = 0;
};

/// Answers the calls of the window-management channel.
class WindowCalls {
public:
    /// The window of the engine's view now; null while the view has none.
    using CurrentWindow = std::function<std::shared_ptr<PlatformWindow>()>;
    /// Asks the screen-information channel for the screen of the view's window;
    /// the answer comes later.
    using AskScreen = std::function<void(MethodReply answer)>;

    WindowCalls(CurrentWindow currentWindow, AskScreen askScreen);

    /// Carries out `call` and replies, at once or (centring) after the screen's answer.
    void handle(const engine::MethodCall& call, MethodReply reply) const;

private:
    void _waitUntilReadyToShow(const std::shared_ptr<PlatformWindow>& window, const nlohmann::json& args,
                               MethodReply reply) const;

    CurrentWindow _currentWindow;
    AskScreen _askScreen;
};

} // namespace pelloro::plugins

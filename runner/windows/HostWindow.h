#pragma once

#include "EngineProject.h"
#include "ViewController.h"
#include "Win32Window.h"

#include <memory>

namespace pelloro::runner {

/// The runner's top-level window: hosts the engine's view, filled with the app.
///
/// On creation it starts the engine with its project, registers the plug-ins,
/// puts the view in as its content and shows itself after the engine's first
/// frame; on destruction it ends the engine. Messages go to the engine first.
class HostWindow : public Win32Window {
public:
    /// Keeps its own copy of `project`.
    explicit HostWindow(const EngineProject& project);
    ~HostWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool OnCreated() override;
    void OnDestroying() override;

private:
    EngineProject _project;
    std::unique_ptr<ViewController> _viewController;
};

} // namespace pelloro::runner

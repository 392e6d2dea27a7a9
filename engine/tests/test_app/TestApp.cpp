// The app library of the end-to-end tests. Starts like the product: the binding is
// initialised, the window is prepared through the window-management channel (every
// failure there is reported on standard output and otherwise ignored), and a
// simple root widget is handed to the engine's view. Standard output tells the
// test what happened, one JSON object per line.

#include "engine/AppBinding.h"
#include "engine/QtAppBinding.h"
#include "support/StartUpWindowOptions.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <string>
#include <utility>

namespace {

using pelloro::engine::AppBinding;
using pelloro::engine::Json;
using pelloro::engine::MethodResult;

const std::string windowChannel = "pelloro/window_management";

void report(const Json& line)
{
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
}

/// Calls a window-management method and reports its outcome; `next` runs only
/// after a success, as a failure ends the window preparation.
void callWindow(const std::string& method, const Json& args, std::function<void()> next)
{
    AppBinding::ensureInitialized().invokeMethod(
        windowChannel, method, args, [method, next = std::move(next)](const MethodResult& result) {
            if (result.ok()) {
                report({{"window", method}, {"ok", true}});
                if (next) {
                    next();
                }
            } else {
                report({{"window", method}, {"ok", false}, {"code", result.error().code},
                        {"message", result.error().message}});
            }
        });
}

/// Bad requests after the start: the plug-in must answer them with errors and
/// leave the window as it is.
void probeErrors()
{
    const std::pair<std::string, Json> probes[] = {
        {"waitUntilReadyToShow", Json{{"size", "big"}, {"title", "Broken"}}},
        {"maximizeEverything", nullptr},
    };
    for (const auto& [method, args] : probes) {
        AppBinding::ensureInitialized().invokeMethod(windowChannel, method, args, [method](const MethodResult& result) {
            report({{"probe", method}, {"code", result.ok() ? "" : result.error().code}});
        });
    }
}

void prepareWindow()
{
    const Json options = pelloro::engine::testing::startUpWindowOptions();
    callWindow("ensureInitialized", nullptr, [options] {
        callWindow("waitUntilReadyToShow", options,
                   [] { callWindow("show", nullptr, [] { callWindow("focus", nullptr, probeErrors); }); });
    });
}

QWidget* createRoot()
{
    auto* root = new QWidget;
    root->setObjectName("testAppRoot");
    auto* layout = new QVBoxLayout(root);
    auto* label = new QLabel("Pelloro test app");
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return root;
}

} // namespace

extern "C" ENGINE_APP_ENTRY void EngineAppMain(std::int32_t argc, const char* const* argv)
{
    Json arguments = Json::array();
    for (std::int32_t index = 0; index < argc && argv != nullptr; ++index) {
        arguments.push_back(argv[index]);
    }
    report({{"arguments", arguments}});
    prepareWindow();
    report({{"root", pelloro::engine::setRootWidget(createRoot())}});
}

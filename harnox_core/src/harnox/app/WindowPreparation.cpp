#include "harnox/app/WindowPreparation.h"

#include <memory>

namespace harnox {
namespace {

// Runs `step` and turns a throw into a failed reply.
void guardedCall(const WindowMethodCall& call, std::string_view method, const nlohmann::json& args,
                 std::function<void(bool)> reply)
{
    try {
        call(method, args, reply);
    } catch (...) {
        reply(false);
    }
}

void showAndFocus(const WindowMethodCall& call)
{
    // Runs on its own; its failures concern nobody.
    guardedCall(call, "show", nullptr, [call](bool shown) {
        if (shown) {
            guardedCall(call, "focus", nullptr, [](bool) {});
        }
    });
}

} // namespace

nlohmann::json windowOptionsFor(const AppSpec& identity)
{
    return {
        {"size", {{"width", identity.defaultSize.width}, {"height", identity.defaultSize.height}}},
        {"center", true},
        {"minimumSize", {{"width", identity.minSize.width}, {"height", identity.minSize.height}}},
        {"backgroundColor", {{"alpha", 0}, {"red", 0}, {"green", 0}, {"blue", 0}}},
        {"skipTaskbar", false},
        {"title", identity.name},
        {"titleBarStyle", "normal"},
    };
}

void prepareWindow(const WindowMethodCall& call, const nlohmann::json& options, std::function<void()> done)
{
    // A reply may come more than once from a broken peer, or both as a throw and a
    // reply; `done` still runs once.
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    const auto finishOnce = [finish] {
        if (auto next = std::exchange(*finish, nullptr)) {
            next();
        }
    };
    guardedCall(call, "ensureInitialized", nullptr, [call, options, finishOnce](bool initialized) {
        if (!initialized) {
            finishOnce();
            return;
        }
        guardedCall(call, "waitUntilReadyToShow", options, [call, finishOnce](bool ready) {
            if (ready) {
                showAndFocus(call);
            }
            finishOnce();
        });
    });
}

} // namespace harnox

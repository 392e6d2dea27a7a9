#pragma once

// The app's binding to the engine that loaded it (header-only). The app's entry
// (exported as ENGINE_APP_DEFAULT_ENTRY, see engine_c_api.h) runs on the UI thread;
// from there:
//
//   extern "C" ENGINE_APP_ENTRY void EngineAppMain(int32_t argc, const char* const* argv)
//   {
//       auto& binding = pelloro::engine::AppBinding::ensureInitialized();
//       binding.invokeMethod("pelloro/window_management", "ensureInitialized", nullptr,
//                            [](const pelloro::engine::MethodResult& result) { ... });
//       pelloro::engine::setRootWidget(new HomeWidget);   // engine/QtAppBinding.h
//   }
//
// Replies arrive later on the UI thread, from the event loop.

#include "engine/MethodChannel.h"
#include "engine/engine_c_api.h"

#include <stdexcept>
#include <string>

#if defined(_WIN32)
#define ENGINE_APP_ENTRY __declspec(dllexport)
#else
#define ENGINE_APP_ENTRY __attribute__((visibility("default")))
#endif

namespace pelloro::engine {

class AppBinding {
public:
    /// The binding, bound to the engine that runs the app. Safe to call again: it
    /// follows a new engine if the first one has ended. Throws std::runtime_error
    /// when the app runs outside an engine.
    static AppBinding& ensureInitialized()
    {
        static AppBinding binding;
        MessengerRef current = EngineAppGetMessenger();
        if (current == nullptr) {
            throw std::runtime_error("The app is not running inside an engine.");
        }
        if (current != binding._messenger) {
            MessengerRelease(binding._messenger);
            binding._messenger = MessengerAddRef(current);
        }
        return binding;
    }

    MessengerRef messenger() const { return _messenger; }

    /// Calls `method` on `channel`; `onResult` gets the reply later on the UI thread
    /// (a channel without a handler answers with the error "no_handler").
    void invokeMethod(const std::string& channel, std::string_view method, const Json& args,
                      std::function<void(const MethodResult&)> onResult)
    {
        engine::invokeMethod(_messenger, channel, method, args, std::move(onResult));
    }

    /// Hands the root view object to the engine's view, which takes ownership.
    bool setRootView(void* root) { return EngineAppSetRootView(root); }

    AppBinding(const AppBinding&) = delete;
    AppBinding& operator=(const AppBinding&) = delete;

private:
    AppBinding() = default;
    ~AppBinding() { MessengerRelease(_messenger); }

    MessengerRef _messenger = nullptr;
};

} // namespace pelloro::engine

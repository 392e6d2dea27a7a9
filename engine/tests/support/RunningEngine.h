/*
 * Brings up a whole engine on the fake backend for one test and takes it down again. The
 * constructor builds the properties from strings the object owns, creates the engine, picks up the
 * backend and messenger, and finally hands the engine to a new view controller. Teardown goes
 * through that controller alone.
 */
#pragma once

#include "engine/engine_c_api.h"
#include "core/EngineProject.h"
#include "support/FakeViewBackend.h"

#include <string>
#include <vector>

namespace pelloro::engine {

/// The test app library's path, in the engine's path characters.
inline PathString entryAppPath()
{
    const std::string path = ENTRY_APP_RELATIVE_PATH;
    // Converts each char on its own, without decoding, so the path has to be ASCII where the
    // engine's path characters are wider.
    return PathString(path.begin(), path.end());
}

/// An engine created from a project and handed to a view controller, on a fake
/// backend; destroyed with the object.
class RunningEngine {
public:
    explicit RunningEngine(std::vector<std::string> arguments = {}, std::string entryName = {},
                           PathString appLibrary = entryAppPath())
        : _arguments(std::move(arguments)), _entryName(std::move(entryName)), _appLibrary(std::move(appLibrary))
    {
        static const EnginePathChar assets[] = {'d', 'a', 't', 'a', 0};
        static const EnginePathChar icu[] = {'n', 'o', '.', 'd', 'a', 't', 0};
        std::vector<const char*> argv;
        for (const auto& argument : _arguments) {
            // Points into _arguments, so those strings must not change while the pointers are in
            // use.
            argv.push_back(argument.c_str());
        }
        const EngineProperties properties{assets,
                                          icu,
                                          _appLibrary.c_str(),
                                          _entryName.c_str(),
                                          static_cast<std::int32_t>(argv.size()),
                                          argv.empty() ? nullptr : argv.data(),
                                          0,
                                          0};
        engine = EngineCreate(&properties);
        // Read after EngineCreate, since the backend's own constructor sets it.
        backend = FakeViewBackend::current;
        messenger = EngineGetMessenger(engine);
        controller = ViewControllerCreate(1280, 720, engine);
    }
    // A copy would destroy the same controller a second time.
    RunningEngine(const RunningEngine&) = delete;
    RunningEngine& operator=(const RunningEngine&) = delete;
    ~RunningEngine() { destroy(); }

    void destroy()
    {
        ViewControllerDestroy(controller);
        // The destructor calls destroy() again after an explicit call; it then passes null instead
        // of a stale handle.
        controller = nullptr;
        backend = nullptr;
    }

    EngineRef engine = nullptr;
    MessengerRef messenger = nullptr;
    ViewControllerRef controller = nullptr;
    FakeViewBackend* backend = nullptr;

private:
    std::vector<std::string> _arguments;
    std::string _entryName;
    PathString _appLibrary;
};

} // namespace pelloro::engine

#pragma once

#include "engine/engine_c_api.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelloro::runner {

/// What the engine is told to load. The paths are relative; the engine resolves
/// them against the executable's folder.
struct EngineProject {
    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring appLibraryPath;
    /// Empty: the app library's default entry point.
    std::string entryPointName;
    /// UTF-8, handed to the app's entry in this order.
    std::vector<std::string> entryPointArguments;
    std::int32_t gpuPreference = 0;
    std::int32_t uiThreadPolicy = 0;

    /// The project of an installation that keeps the engine's files in the folder
    /// `dataFolder` beside the executable; no arguments.
    static EngineProject FromDataFolder(const std::wstring& dataFolder)
    {
        EngineProject project;
        project.assetsPath = dataFolder + L"\\" + assetsFolderName;
        project.icuDataPath = dataFolder + L"\\icudtl.dat";
        project.appLibraryPath = dataFolder + L"\\app.so";
        return project;
    }

    /// Calls `use` with the engine library's record of this project, whose
    /// pointers are valid during the call.
    template <typename Use>
    auto WithProperties(Use use) const
    {
        std::vector<const char*> arguments;
        arguments.reserve(entryPointArguments.size());
        for (const auto& argument : entryPointArguments) {
            arguments.push_back(argument.c_str());
        }
        const EngineProperties properties{assetsPath.c_str(),
                                          icuDataPath.c_str(),
                                          appLibraryPath.c_str(),
                                          entryPointName.c_str(),
                                          static_cast<std::int32_t>(arguments.size()),
                                          arguments.empty() ? nullptr : arguments.data(),
                                          gpuPreference,
                                          uiThreadPolicy};
        return use(properties);
    }

    /// The name of the UI toolkit's asset folder inside the data folder.
    static constexpr const wchar_t* assetsFolderName = L"assets";
};

} // namespace pelloro::runner

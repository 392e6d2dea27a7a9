#pragma once

#include "harnox/state/ProviderContainer.h"

#include <string>

namespace harnox {

/// A size in logical pixels (1 = one pixel at 100 % scale).
struct LogicalSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const LogicalSize&, const LogicalSize&) = default;
};

/// The product's identity: everything product-specific the shared core needs.
struct AppSpec {
    std::string id;      ///< identifier: settings folder, registry key, link source tag
    std::string name;    ///< display name: window and header title, About dialog
    std::string version; ///< version text, shown after "v"
    std::string company; ///< the maker's name
    std::string homeUrl; ///< the maker's home page: scheme and host, no path
    LogicalSize defaultSize;
    LogicalSize minSize;
    friend bool operator==(const AppSpec&, const AppSpec&) = default;
};

/// The maker's home page address configured for this build.
std::string configuredHomeUrl();

/// The product's identity; only the start-up sequence can supply it.
extern const state::Provider<AppSpec> appSpecProvider;

} // namespace harnox

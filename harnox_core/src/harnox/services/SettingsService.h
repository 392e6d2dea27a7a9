#pragma once

#include "harnox/services/Completion.h"
#include "harnox/state/ProviderContainer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace harnox {

/// The user's lasting choices. Reads answer from memory; a setter changes memory
/// at once and returns the completion of the file write it starts.
class SettingsService {
public:
    virtual ~SettingsService() = default;

    /// The text stored under `key`; absent when missing or not a text.
    virtual std::optional<std::string> getString(std::string_view key) const = 0;
    /// The integer stored under `key`; absent when missing or not an integer
    /// (a whole double such as 500.0 is not an integer).
    virtual std::optional<std::int64_t> getInt(std::string_view key) const = 0;

    virtual Completion setString(std::string_view key, std::string value) = 0;
    virtual Completion setInt(std::string_view key, std::int64_t value) = 0;
};

/// The settings store; only the start-up sequence can supply it.
extern const state::Provider<std::shared_ptr<SettingsService>> settingsServiceProvider;

} // namespace harnox

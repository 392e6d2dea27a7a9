#pragma once

#include "harnox/services/SettingsService.h"

#include <map>
#include <variant>

namespace harnox {

/// A settings store that keeps its values in memory only: the fallback when no
/// settings folder can be used, and a simple store for tests. Every write
/// completes at once.
class MemorySettingsService final : public SettingsService {
public:
    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<std::int64_t> getInt(std::string_view key) const override;
    Completion setString(std::string_view key, std::string value) override;
    Completion setInt(std::string_view key, std::int64_t value) override;

private:
    std::map<std::string, std::variant<std::string, std::int64_t>, std::less<>> _values;
};

} // namespace harnox

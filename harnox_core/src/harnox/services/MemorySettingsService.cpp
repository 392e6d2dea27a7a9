/*
 * Keeps strings and integers in one map, so a key has a single value of one type, and a getter
 * answers only when that type is its own.
 */
#include "harnox/services/MemorySettingsService.h"

namespace harnox {

std::optional<std::string> MemorySettingsService::getString(std::string_view key) const
{
    // Nothing is converted: after setInt("a", 5), getString("a") is absent, not "5".
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(found->second);
}

std::optional<std::int64_t> MemorySettingsService::getInt(std::string_view key) const
{
    const auto found = _values.find(key);
    if (found == _values.end() || !std::holds_alternative<std::int64_t>(found->second)) {
        return std::nullopt;
    }
    return std::get<std::int64_t>(found->second);
}

Completion MemorySettingsService::setString(std::string_view key, std::string value)
{
    _values.insert_or_assign(std::string(key), std::move(value));
    return completedCompletion();
}

Completion MemorySettingsService::setInt(std::string_view key, std::int64_t value)
{
    // Replaces a string under the same key too, after which getString finds nothing there.
    _values.insert_or_assign(std::string(key), value);
    return completedCompletion();
}

} // namespace harnox

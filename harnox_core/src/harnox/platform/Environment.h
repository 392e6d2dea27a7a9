#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace harnox {

/// The process environment.
class Environment {
public:
    virtual ~Environment() = default;

    /// The value (UTF-8) of the variable `name`, whose name is matched without
    /// regard to ASCII case, as Windows matches it; absent when not set. Where
    /// several variables differ only in case (possible outside Windows), the one
    /// spelt exactly like `name` wins, else the first.
    virtual std::optional<std::string> variable(std::string_view name) const = 0;
};

/// The environment of this process.
class SystemEnvironment final : public Environment {
public:
    std::optional<std::string> variable(std::string_view name) const override;
};

} // namespace harnox

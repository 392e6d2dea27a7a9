#pragma once

#include "harnox/app/LocaleSources.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace harnox::testing {

/// An environment holding exactly the variables it is given (names matched exactly).
class FakeEnvironment final : public Environment {
public:
    FakeEnvironment() = default;
    explicit FakeEnvironment(std::map<std::string, std::string, std::less<>> variables)
        : _variables(std::move(variables))
    {
    }

    std::optional<std::string> variable(std::string_view name) const override
    {
        const auto found = _variables.find(name);
        return found == _variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    std::map<std::string, std::string, std::less<>> _variables;
};

/// A system locale with a fixed name.
class FakeSystemLocale final : public SystemLocale {
public:
    explicit FakeSystemLocale(std::optional<std::string> name) : _name(std::move(name)) {}
    std::optional<std::string> localeName() const override { return _name; }

private:
    std::optional<std::string> _name;
};

/// An installer record with a fixed answer that counts how often it is read and
/// remembers for which product.
class FakeInstallerLanguageReader final : public InstallerLanguageReader {
public:
    explicit FakeInstallerLanguageReader(std::optional<std::string> value) : _value(std::move(value)) {}

    std::optional<std::string> read(std::string_view productId) const override
    {
        ++reads;
        lastProductId = std::string(productId);
        return _value;
    }

    mutable int reads = 0;
    mutable std::string lastProductId;

private:
    std::optional<std::string> _value;
};

} // namespace harnox::testing

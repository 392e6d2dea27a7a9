#pragma once

#include "harnox/app/HarnoxLocale.h"
#include "pelloro/l10n/DiagnosticsTexts.h"
#include "harnox/state/ProviderContainer.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelloro {

/// Every text the click test's own screen shows, in one language. Implementations
/// are stateless constants, one per interface language; the text properties return
/// views of string literals that live for the whole run.
///
/// The formatting operations set one number into fixed text. The number is written
/// as plain ASCII decimal digits, with a hyphen-minus when negative and without
/// grouping, in every language:
///   appStringsFor(HarnoxLocale::en).thresholdLabel(500) == "Threshold: 500 ms"
class AppStrings {
public:
    virtual ~AppStrings() = default;

    virtual std::string_view leftChip() const = 0;
    virtual std::string_view middleChip() const = 0;
    virtual std::string_view rightChip() const = 0;
    virtual std::string_view resetButton() const = 0;
    virtual std::string_view clicksHeader() const = 0;
    virtual std::string_view cpsHeader() const = 0;
    virtual std::string_view doubleHeader() const = 0;
    virtual std::string_view doubleNone() const = 0;
    virtual std::string_view doubleTooSlow() const = 0;
    virtual std::string_view doubleDetected() const = 0;
    virtual std::string_view infoText() const = 0;
    virtual std::string_view clickHint() const = 0;

    /// Label over the threshold slider; `ms` is the double-click threshold.
    virtual std::string thresholdLabel(std::int64_t ms) const = 0;
    /// Line under the big total; `n` is the number of all presses.
    virtual std::string totalLine(std::int64_t n) const = 0;
    /// The presses within the last second.
    virtual std::string cpsNow(std::int64_t x) const = 0;
    /// The highest presses-per-second figure of the run.
    virtual std::string cpsMax(std::int64_t x) const = 0;
    /// The gap between the last two presses, in milliseconds.
    virtual std::string doubleInterval(std::int64_t ms) const = 0;

    /// The texts of the switch diagnostics.
    virtual const DiagnosticsTexts& diagnostics() const = 0;
};

/// The catalogue of `locale`; an unknown value gives the English one.
const AppStrings& appStringsFor(harnox::HarnoxLocale locale);

/// The catalogue of the current interface language; follows every language change.
extern const harnox::state::Provider<const AppStrings*> appStringsProvider;

} // namespace pelloro

#pragma once

#include "harnox/app/HarnoxLocale.h"
#include "harnox/state/ProviderContainer.h"
#include "pelloro/l10n/AppStringsTable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pelloro {

/// Every text the product shows, in one language: a view of that language's table,
/// which the build generates from the gettext catalogues (po/<code>.po). There is
/// one constant per language (appStringsFor); the text properties return views of
/// string literals that live for the whole run.
///
/// The formatting operations set one number into the language's sentence pattern.
/// The number is written as plain ASCII decimal digits, with a hyphen-minus when
/// negative and without grouping, in every language:
///   appStringsFor(HarnoxLocale::en).thresholdLabel(500) == "Threshold: 500 ms"
class AppStrings {
public:
    constexpr explicit AppStrings(const AppStringsTable& table) : _table(&table) {}
    AppStrings(const AppStrings&) = delete;
    AppStrings& operator=(const AppStrings&) = delete;

    std::string_view leftChip() const { return _table->leftChip; }
    std::string_view middleChip() const { return _table->middleChip; }
    std::string_view rightChip() const { return _table->rightChip; }
    std::string_view resetButton() const { return _table->resetButton; }
    std::string_view clicksHeader() const { return _table->clicksHeader; }
    std::string_view cpsHeader() const { return _table->cpsHeader; }
    std::string_view doubleHeader() const { return _table->doubleHeader; }
    std::string_view doubleNone() const { return _table->doubleNone; }
    std::string_view doubleTooSlow() const { return _table->doubleTooSlow; }
    std::string_view doubleDetected() const { return _table->doubleDetected; }
    std::string_view infoText() const { return _table->infoText; }
    std::string_view clickHint() const { return _table->clickHint; }

    /// Label over the threshold slider; `ms` is the double-click threshold.
    std::string thresholdLabel(std::int64_t ms) const;
    /// Line under the big total; `n` is the number of all presses.
    std::string totalLine(std::int64_t n) const;
    /// The presses within the last second.
    std::string cpsNow(std::int64_t x) const;
    /// The highest presses-per-second figure of the run.
    std::string cpsMax(std::int64_t x) const;
    /// The gap between the last two presses, in milliseconds.
    std::string doubleInterval(std::int64_t ms) const;

    /// The texts of the switch diagnostics.
    const DiagnosticsTexts& diagnostics() const { return _table->diagnostics; }
    /// The texts of the sensor check.
    const SensorTexts& sensor() const { return _table->sensor; }
    /// The texts about reading recordings (the command line's messages).
    const RecordingTexts& recording() const { return _table->recording; }

private:
    const AppStringsTable* _table;
};

/// The catalogue of `locale`; an unknown value gives the English one.
const AppStrings& appStringsFor(harnox::HarnoxLocale locale);

/// The catalogue of the current interface language; follows every language change.
extern const harnox::state::Provider<const AppStrings*> appStringsProvider;

} // namespace pelloro

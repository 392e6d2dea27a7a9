#pragma once

#include "pelloro/l10n/AppStrings.h"
#include "pelloro/l10n/AppStringsTable.h"

namespace pelloro {

/// A catalogue that answers from one language's constant table. Each language
/// only supplies its table; the formatted texts are built here, the same way for
/// every language.
class TabledAppStrings : public AppStrings {
public:
    std::string_view leftChip() const final;
    std::string_view middleChip() const final;
    std::string_view rightChip() const final;
    std::string_view resetButton() const final;
    std::string_view clicksHeader() const final;
    std::string_view cpsHeader() const final;
    std::string_view doubleHeader() const final;
    std::string_view doubleNone() const final;
    std::string_view doubleTooSlow() const final;
    std::string_view doubleDetected() const final;
    std::string_view infoText() const final;
    std::string_view clickHint() const final;

    std::string thresholdLabel(std::int64_t ms) const final;
    std::string totalLine(std::int64_t n) const final;
    std::string cpsNow(std::int64_t x) const final;
    std::string cpsMax(std::int64_t x) const final;
    std::string doubleInterval(std::int64_t ms) const final;

    const DiagnosticsTexts& diagnostics() const final;

protected:
    /// The language's texts; a constant that lives for the whole run.
    virtual const AppStringsTable& table() const = 0;
};

} // namespace pelloro

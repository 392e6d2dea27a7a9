#pragma once

#include "pelloro/l10n/DiagnosticsTexts.h"

#include <string_view>

namespace pelloro {

/// The fixed texts of one language. A formatted text is the text before the
/// number, the number and the text after it; the totals and the per-second
/// figures have nothing after the number.
struct AppStringsTable {
    std::string_view leftChip;
    std::string_view middleChip;
    std::string_view rightChip;
    std::string_view resetButton;
    std::string_view clicksHeader;
    std::string_view cpsHeader;
    std::string_view doubleHeader;
    std::string_view doubleNone;
    std::string_view doubleTooSlow;
    std::string_view doubleDetected;
    std::string_view infoText;
    std::string_view clickHint;
    std::string_view thresholdLabelBefore;
    std::string_view thresholdLabelAfter;
    std::string_view doubleIntervalBefore;
    std::string_view doubleIntervalAfter;
    std::string_view totalLineBefore;
    std::string_view cpsNowBefore;
    std::string_view cpsMaxBefore;
    /// The switch diagnostics' texts.
    DiagnosticsTexts diagnostics;
};

} // namespace pelloro

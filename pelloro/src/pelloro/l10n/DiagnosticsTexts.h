#pragma once

#include <string_view>

namespace pelloro {

/// How a language picks the form of a word after a count.
enum class PluralRule {
    /// One form for every count (Indonesian, Turkish, Chinese, Japanese, Korean).
    invariant,
    /// `one` for 1, `many` otherwise.
    oneOnly,
    /// `one` for 0 and 1, `many` otherwise (French, Portuguese).
    zeroAndOne,
    /// `one` for 1, 21, 31…; `few` for 2–4, 22–24…; `many` otherwise (Russian).
    russian,
    /// `one` for 1; `few` for 2–4; `many` otherwise (Czech).
    czech,
    /// `one` for 1; `few` for 2–4, 22–24… but not 12–14; `many` otherwise (Polish).
    polish,
};

/// A text with a count in it, in each form the language's rule can ask for.
struct PluralText {
    std::string_view one;
    std::string_view few;
    std::string_view many;
};

/// The texts of the switch diagnostics in one language. Patterns hold named
/// places in braces that are filled in: {n} a count, {ms} milliseconds with one
/// decimal, {v} a figure, {path} a file, {reason} the system's reason,
/// {button} a button's name, {verdict} a verdict.
struct DiagnosticsTexts {
    PluralRule plural;
    std::string_view decimalSeparator;
    std::string_view menuItem;
    std::string_view windowTitle;
    std::string_view pressArea;
    std::string_view pressHint;
    std::string_view backButton;
    std::string_view forwardButton;
    std::string_view pressesColumn;
    std::string_view releasesColumn;
    std::string_view holdColumn;
    std::string_view gapColumn;
    std::string_view chatterColumn;
    std::string_view notPressed;
    PluralText noChatter;
    PluralText failing;
    std::string_view verdictLine;
    std::string_view wheelHeader;
    std::string_view wheelUp;
    std::string_view wheelDown;
    std::string_view wheelLeft;
    std::string_view wheelRight;
    std::string_view reversalsColumn;
    std::string_view bounceWindow;
    std::string_view logHeader;
    std::string_view timeColumn;
    std::string_view inputColumn;
    std::string_view eventColumn;
    std::string_view logGapColumn;
    std::string_view buttonDown;
    std::string_view buttonUp;
    std::string_view bounceFlag;
    std::string_view reversalFlag;
    std::string_view clearButton;
    std::string_view exportButton;
    std::string_view exportTitle;
    std::string_view exportSaved;
    std::string_view exportFailed;
    std::string_view linuxNote;
    std::string_view msValue;
    std::string_view secondsValue;
};

} // namespace pelloro

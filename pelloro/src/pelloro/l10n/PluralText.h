#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace pelloro {

/// A language's plural rule: which of its plural forms a count takes. Compiled from
/// the catalogue's Plural-Forms, and checked there to answer less than the number
/// of forms.
using PluralRule = std::size_t (*)(std::uint64_t n);

/// A text with a count in it, in each plural form of its language (one in Japanese,
/// two in English, three in Russian), with the rule that picks one.
struct PluralText {
    std::span<const std::string_view> forms;
    PluralRule rule;

    /// The form for `count`; a negative count takes the form of 0.
    ///   English: forCount(1) == "{n} bounce…", forCount(0) == forCount(2) == "{n} bounces…"
    std::string_view forCount(std::int64_t count) const;
};

} // namespace pelloro

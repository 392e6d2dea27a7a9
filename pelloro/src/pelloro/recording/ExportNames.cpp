/*
 * Translates between bit sets and the names used in exports, in both directions from the same two
 * tables. The public functions only choose the table; the templates do the work. Because writing
 * and reading share a table, a name changed there changes for both, and exports written earlier
 * with the old name no longer read.
 */
#include "pelloro/recording/ExportNames.h"

#include "pelloro/input/RawReport.h"
#include "pelloro/logic/SwitchInput.h"

#include <array>
#include <utility>

namespace pelloro::recording {
namespace {

using NamedBit = std::pair<std::string_view, std::uint8_t>;

// The buttons' bits follow the order of SwitchButton.
const std::array<NamedBit, 5> buttonBits = {{
    {exportName(sourceOf(SwitchButton::left)), input::buttonBit::left},
    {exportName(sourceOf(SwitchButton::right)), input::buttonBit::right},
    {exportName(sourceOf(SwitchButton::middle)), input::buttonBit::middle},
    {exportName(sourceOf(SwitchButton::back)), input::buttonBit::back},
    {exportName(sourceOf(SwitchButton::forward)), input::buttonBit::forward},
}};

constexpr std::array<NamedBit, 2> flagBits = {{
    {"absolute", input::reportFlag::absolute},
    {"background", input::reportFlag::background},
}};

template <std::size_t N>
std::string namesOf(std::uint8_t bits, const std::array<NamedBit, N>& table)
{
    std::string names;
    // The table's order sets the order of the names, and a bit without an entry is left out
    // silently.
    for (const auto& [name, bit] : table) {
        if ((bits & bit) != 0) {
            names.append(names.empty() ? "" : "+").append(name);
        }
    }
    return names;
}

template <std::size_t N>
std::optional<std::uint8_t> bitNamed(std::string_view name, const std::array<NamedBit, N>& table)
{
    for (const auto& [known, bit] : table) {
        // The match is exact, including case: "Left" and "left " are unknown.
        if (name == known) {
            return bit;
        }
    }
    return std::nullopt;
}

template <std::size_t N>
std::optional<std::uint8_t> bitsNamed(std::string_view names, const std::array<NamedBit, N>& table)
{
    std::uint8_t bits = 0;
    // Takes one name a turn. "left+back" is cut at 4 into "left" and "back"; the second turn finds
    // no plus and takes the rest. Empty text never enters the loop and gives 0, a valid empty set,
    // while "+left" fails on its empty first name. Order and repetition are not checked.
    while (!names.empty()) {
        const std::size_t plus = names.find('+');
        const auto bit = bitNamed(names.substr(0, plus), table);
        if (!bit) {
            return std::nullopt;
        }
        bits |= *bit;
        names = plus == std::string_view::npos ? std::string_view() : names.substr(plus + 1);
        if (plus != std::string_view::npos && names.empty()) {
            return std::nullopt; // a "+" with nothing after it
        }
    }
    return bits;
}

} // namespace

std::string buttonNames(std::uint8_t buttons)
{
    return namesOf(buttons, buttonBits);
}

std::string flagNames(std::uint8_t flags)
{
    return namesOf(flags, flagBits);
}

std::optional<std::uint8_t> buttonBitNamed(std::string_view name)
{
    return bitNamed(name, buttonBits);
}

std::optional<std::uint8_t> flagBitNamed(std::string_view name)
{
    return bitNamed(name, flagBits);
}

std::optional<std::uint8_t> buttonsNamed(std::string_view names)
{
    return bitsNamed(names, buttonBits);
}

std::optional<std::uint8_t> flagsNamed(std::string_view names)
{
    return bitsNamed(names, flagBits);
}

} // namespace pelloro::recording

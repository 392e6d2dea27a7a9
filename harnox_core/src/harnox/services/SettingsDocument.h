#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace harnox {

/// The members of a settings file, in the file's order, as the store keeps them.
///
/// Reading is lenient member by member: a member that is well-formed JSON but
/// that a JSON value cannot hold (a lone surrogate escape such as "\ud800", a
/// number beyond the range of a double such as 1e400, or nesting deeper than
/// `maxNesting`) keeps its original text, is written back unchanged, and reads as
/// absent; every other member is kept as its JSON value. Only a text that is not
/// one JSON object at all (not UTF-8, not JSON, another kind of JSON value) is
/// refused whole.
class SettingsDocument {
public:
    using Json = nlohmann::ordered_json;

    /// The deepest nesting of arrays and objects a value is read with, counting
    /// the file's own object.
    static constexpr int maxNesting = 128;

    /// The members of a file's text (a leading byte-order mark is skipped);
    /// absent when the text is not a JSON object.
    static std::optional<SettingsDocument> read(std::string_view text);

    /// The file's text: `{}` when empty; otherwise an opening brace, one line per
    /// member indented two spaces (nested values two more per level), members
    /// separated by commas, and the closing brace, with no line break at the end.
    std::string text() const;

    /// The value under `key`; null when missing or kept only as original text.
    const Json* find(std::string_view key) const;

    /// Replaces the value under `key` in place, or appends the key at the end.
    void set(std::string_view key, Json value);

    bool empty() const { return _members.empty(); }

private:
    struct Member {
        std::string key;
        Json value;
        /// When not empty, the member's original text (`"key": value`), written as is.
        std::string verbatim;
    };

    void _put(std::string key, Json value, std::string verbatim);

    std::vector<Member> _members;
    std::unordered_map<std::string, std::size_t> _index;
};

} // namespace harnox

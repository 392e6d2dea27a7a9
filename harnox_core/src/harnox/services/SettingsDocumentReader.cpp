#include "harnox/services/SettingsDocument.h"

#include <memory>
#include <unordered_map>

namespace harnox {
namespace {

using Json = SettingsDocument::Json;
constexpr std::size_t npos = std::string_view::npos;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t skipSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && isSpace(text[at])) {
        ++at;
    }
    return at;
}

// The end (just past the closing quote) of the JSON string that starts at `at`.
std::size_t skipString(std::string_view text, std::size_t at)
{
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return npos;
}

// Where the member value starting at `at` ends: the comma or closing brace of the
// file's object that follows it. Only strings and brackets are tracked here; the
// value itself is checked by the JSON reader afterwards. No recursion, so any
// depth is fine.
std::size_t findValueEnd(std::string_view text, std::size_t at)
{
    std::size_t depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = skipString(text, i);
            if (end == npos) {
                return npos;
            }
            i = end - 1;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0) {
                return c == '}' ? i : npos;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            return i;
        }
    }
    return npos;
}

// How reading one value ended.
enum class Outcome { read, unrepresentable, invalid };

// Builds one JSON value from the JSON reader's events: objects keep their
// members' order (a repeated key keeps its first place and takes the last
// value), containers beyond the nesting limit are checked but not built.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit ValueBuilder(int levelsAbove) : _levelsAbove(levelsAbove) {}

    Outcome outcome() const { return _outcome; }
    Json& result() { return _result; }

    bool null() override { return _put(Json(nullptr)); }
    bool boolean(bool value) override { return _put(Json(value)); }
    bool number_integer(number_integer_t value) override { return _put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return _put(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return _put(Json(value)); }
    bool string(string_t& value) override { return _put(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; } // never produced by JSON text
    bool start_object(std::size_t) override { return _open(Json::object()); }
    bool end_object() override { return _close(); }
    bool start_array(std::size_t) override { return _open(Json::array()); }
    bool end_array() override { return _close(); }

    bool key(string_t& name) override
    {
        if (_skipped == 0) {
            _frames.back().key = std::move(name);
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        // A lone surrogate escape and a number out of range are well-formed JSON
        // that a JSON value cannot hold; everything else is not JSON.
        const bool surrogate = error.id == 101 && std::string_view(error.what()).find("surrogate") != npos;
        _outcome = surrogate || error.id == 406 ? Outcome::unrepresentable : Outcome::invalid;
        return false;
    }

    void finish(bool accepted)
    {
        if (accepted && _tooDeep) {
            _outcome = Outcome::unrepresentable;
        } else if (!accepted && _outcome == Outcome::read) {
            _outcome = Outcome::invalid;
        }
    }

private:
    struct Frame {
        Json value;
        std::string key; // the key of the member being read, in an object
        std::string keyInParent;
        std::unordered_map<std::string, std::size_t> index;
    };

    bool _open(Json container)
    {
        if (_skipped > 0 || _levelsAbove + static_cast<int>(_frames.size()) + 1 > SettingsDocument::maxNesting) {
            _tooDeep = true;
            ++_skipped;
            return true;
        }
        std::string keyInParent = _frames.empty() ? std::string() : std::move(_frames.back().key);
        _frames.push_back(Frame{std::move(container), {}, std::move(keyInParent), {}});
        return true;
    }

    bool _close()
    {
        if (_skipped > 0) {
            --_skipped;
            return true;
        }
        Frame done = std::move(_frames.back());
        _frames.pop_back();
        if (!_frames.empty()) {
            _frames.back().key = std::move(done.keyInParent);
        }
        return _put(std::move(done.value));
    }

    bool _put(Json value)
    {
        if (_skipped > 0) {
            return true;
        }
        if (_frames.empty()) {
            _result = std::move(value);
            return true;
        }
        Frame& frame = _frames.back();
        if (frame.value.is_array()) {
            frame.value.get_ref<Json::array_t&>().push_back(std::move(value));
            return true;
        }
        auto& members = frame.value.get_ref<Json::object_t&>();
        if (const auto found = frame.index.find(frame.key); found != frame.index.end()) {
            (members.begin() + static_cast<std::ptrdiff_t>(found->second))->second = std::move(value);
        } else {
            frame.index.emplace(frame.key, members.size());
            members.emplace_back(std::move(frame.key), std::move(value));
        }
        return true;
    }

    int _levelsAbove;
    Outcome _outcome = Outcome::read;
    bool _tooDeep = false;
    int _skipped = 0;
    std::vector<Frame> _frames;
    Json _result;
};

// Reads one JSON value that must fill `text` exactly.
Outcome readValue(std::string_view text, int levelsAbove, Json& value)
{
    ValueBuilder builder(levelsAbove);
    const bool accepted = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true);
    builder.finish(accepted);
    if (builder.outcome() == Outcome::read) {
        value = std::move(builder.result());
    }
    return builder.outcome();
}

} // namespace

std::optional<SettingsDocument> SettingsDocument::read(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::size_t at = skipSpace(text, 0);
    if (at == text.size() || text[at] != '{') {
        return std::nullopt;
    }
    SettingsDocument document;
    at = skipSpace(text, at + 1);
    bool first = true;
    while (!(first && at < text.size() && text[at] == '}')) {
        first = false;
        if (at == text.size() || text[at] != '"') {
            return std::nullopt;
        }
        const std::size_t keyEnd = skipString(text, at);
        if (keyEnd == npos) {
            return std::nullopt;
        }
        const std::string_view keyText = text.substr(at, keyEnd - at);
        at = skipSpace(text, keyEnd);
        if (at == text.size() || text[at] != ':') {
            return std::nullopt;
        }
        const std::size_t valueStart = skipSpace(text, at + 1);
        const std::size_t valueEnd = findValueEnd(text, valueStart);
        if (valueEnd == npos) {
            return std::nullopt;
        }
        std::size_t valueLast = valueEnd;
        while (valueLast > valueStart && isSpace(text[valueLast - 1])) {
            --valueLast;
        }
        const std::string_view valueText = text.substr(valueStart, valueLast - valueStart);

        Json key;
        Json value;
        const Outcome keyOutcome = readValue(keyText, 0, key);
        const Outcome valueOutcome = readValue(valueText, 1, value);
        if (keyOutcome == Outcome::invalid || valueOutcome == Outcome::invalid) {
            return std::nullopt;
        }
        std::string verbatim;
        if (keyOutcome == Outcome::unrepresentable || valueOutcome == Outcome::unrepresentable) {
            verbatim.append(keyText).append(": ").append(valueText);
        }
        if (keyOutcome == Outcome::read) {
            document._put(key.get<std::string>(), std::move(value), std::move(verbatim));
        } else {
            // A key that cannot be decoded is filed under its original text, behind
            // a byte no decoded (valid UTF-8) key holds, so it never meets one.
            document._put("\xFF" + std::string(keyText), Json(), std::move(verbatim));
        }

        at = valueEnd + 1;
        if (text[valueEnd] == '}') {
            break;
        }
        at = skipSpace(text, at);
    }
    if (first) {
        ++at; // the closing brace of an empty object
    }
    // Whatever follows a NUL byte is ignored, as the JSON reader does: a file
    // padded with zeros after a crash still loads.
    at = skipSpace(text, at);
    if (at != text.size() && text[at] != '\0') {
        return std::nullopt;
    }
    return document;
}

} // namespace harnox

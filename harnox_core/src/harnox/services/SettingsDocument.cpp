#include "harnox/services/SettingsDocument.h"

namespace harnox {

std::string SettingsDocument::text() const
{
    if (_members.empty()) {
        return "{}";
    }
    std::string text = "{\n";
    for (std::size_t i = 0; i < _members.size(); ++i) {
        const Member& member = _members[i];
        if (i > 0) {
            text += ",\n";
        }
        if (!member.verbatim.empty()) {
            text += "  ";
            text += member.verbatim;
            continue;
        }
        // The member dumped as an object of its own is "{\n" + its line(s) + "\n}",
        // with exactly the indentation it has inside the whole file. Invalid UTF-8
        // (only possible in texts the program set) is replaced rather than
        // failing the write.
        Json single = Json::object();
        single[member.key] = member.value;
        const std::string dumped = single.dump(2, ' ', false, Json::error_handler_t::replace);
        text.append(dumped, 2, dumped.size() - 4);
    }
    text += "\n}";
    return text;
}

const SettingsDocument::Json* SettingsDocument::find(std::string_view key) const
{
    const auto found = _index.find(std::string(key));
    if (found == _index.end() || !_members[found->second].verbatim.empty()) {
        return nullptr;
    }
    return &_members[found->second].value;
}

void SettingsDocument::set(std::string_view key, Json value)
{
    _put(std::string(key), std::move(value), {});
}

void SettingsDocument::_put(std::string key, Json value, std::string verbatim)
{
    // As in the file's own reading, a repeated key keeps its first place.
    if (const auto found = _index.find(key); found != _index.end()) {
        Member& member = _members[found->second];
        member.value = std::move(value);
        member.verbatim = std::move(verbatim);
        return;
    }
    _index.emplace(key, _members.size());
    _members.push_back(Member{std::move(key), std::move(value), std::move(verbatim)});
}

} // namespace harnox

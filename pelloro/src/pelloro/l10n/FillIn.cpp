/*
 * Expands named places in one left-to-right pass; inserted values aren't scanned again, so braces
 * in a file path stay literal.
 */
#include "pelloro/l10n/FillIn.h"

#include <algorithm>

namespace pelloro {

std::string fillIn(std::string_view pattern, std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    std::string text;
    text.reserve(pattern.size() + 32);
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) {
            // Without a complete pair of braces, the rest is copied unchanged below.
            break;
        }
        const std::size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        text.append(pattern.substr(at, open - at));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        bool known = false;
        for (const auto& [key, value] : values) {
            if (key == name) {
                text.append(value);
                known = true;
                // The first matching key wins.
                break;
            }
        }
        if (!known) {
            text.append(pattern.substr(open, close - open + 1));
        }
        at = close + 1;
    }
    // For "{n} ms", `at` is 3 here and " ms" is appended; a pattern ending in a place adds
    // nothing.
    text.append(pattern.substr(std::min(at, pattern.size())));
    return text;
}

} // namespace pelloro

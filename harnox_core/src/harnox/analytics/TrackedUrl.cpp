/*
 * Builds links to the maker's site by appending text to an address that is not parsed. The
 * tracking values first pass through encodeQueryComponent, so an "&" or "=" inside one cannot
 * start another parameter.
 */
#include "harnox/analytics/TrackedUrl.h"

namespace harnox {

std::string encodeQueryComponent(std::string_view text)
{
    constexpr std::string_view kept = "-_.!~*'()";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // The ranges are spelled out so that the result does not depend on the C locale.
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alphanumeric || kept.find(c) != std::string_view::npos) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // Where char is signed, a byte above 127 would be negative and index outside
            // hexDigits; as unsigned, 0xC3 gives "%C3".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += hexDigits[byte >> 4];
            encoded += hexDigits[byte & 0x0F];
        }
    }
    return encoded;
}

std::string harnoxTrackedUrl(std::string_view url, std::string_view medium, const AppSpec& app)
{
    std::string tracked(url);
    tracked += url.find('?') == std::string_view::npos ? '?' : '&';
    tracked += "utm_source=" + encodeQueryComponent(app.id);
    tracked += "&utm_medium=" + encodeQueryComponent(medium);
    tracked += "&utm_campaign=" + encodeQueryComponent("v" + app.version);
    return tracked;
}

std::string harnoxFeedbackUrl(HarnoxLocale locale, const AppSpec& app)
{
    std::string_view home = app.homeUrl;
    // Each later piece brings its own leading slash, so one kept here would be doubled; for German
    // the ending is "/de/feedback/".
    while (!home.empty() && home.back() == '/') {
        home.remove_suffix(1);
    }
    std::string feedback(home);
    if (locale != HarnoxLocale::en) {
        feedback += '/';
        feedback += localeCode(locale);
    }
    feedback += "/feedback/";
    return feedback;
}

} // namespace harnox

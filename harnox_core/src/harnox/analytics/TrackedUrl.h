#pragma once

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocale.h"

#include <string>
#include <string_view>

namespace harnox {

/// `url` with the campaign-tracking parameters of the product `app` appended:
/// "utm_source" (the product's id), "utm_medium" (`medium`, the place in the
/// frame the link was opened from) and "utm_campaign" ("v" and the version), in
/// that order, joined with "&" when `url` already holds a "?", else with "?".
/// The values are form-encoded (`encodeQueryComponent`); `url` is not parsed,
/// so it must not carry a "#" fragment.
///
///     harnoxTrackedUrl("https://harnox.example", "about", app)
///       == "https://harnox.example?utm_source=pelloro&utm_medium=about&utm_campaign=v0.1.0"
std::string harnoxTrackedUrl(std::string_view url, std::string_view medium, const AppSpec& app);

/// The feedback page for `locale` on the maker's site `app.homeUrl` (trailing
/// slashes dropped): ".../feedback/" for English, ".../<code>/feedback/" otherwise.
std::string harnoxFeedbackUrl(HarnoxLocale locale, const AppSpec& app);

/// The query-component encoding of HTML forms: the UTF-8 bytes of `text`, with
/// letters, digits and - _ . ! ~ * ' ( ) kept, a space as "+", and every other
/// byte as "%" and two upper-case hexadecimal digits.
std::string encodeQueryComponent(std::string_view text);

} // namespace harnox

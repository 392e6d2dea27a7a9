#include "harnox/app/WebDomain.h"

namespace harnox {

std::string webDomainOf(std::string_view address)
{
    std::string_view rest = address;
    // A "://" only introduces the host when it comes before any path, query or fragment.
    const auto scheme = rest.find("://");
    if (scheme != std::string_view::npos && scheme < rest.find_first_of("/?#")) {
        rest.remove_prefix(scheme + 3);
    }
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) {
        rest.remove_prefix(at + 1);
    }
    if (rest.starts_with('[')) {
        // A bracketed IPv6 literal keeps its colons; only what follows the bracket is the port.
        if (const auto close = rest.find(']'); close != std::string_view::npos) {
            rest = rest.substr(0, close + 1);
        }
    } else {
        rest = rest.substr(0, rest.find(':'));
    }
    return std::string(rest);
}

} // namespace harnox

/*
 * Checks that webDomainOf reduces a web address to its host, with or without a scheme.
 */
#include "harnox/app/WebDomain.h"

#include <gtest/gtest.h>

namespace harnox {
namespace {

TEST(WebDomain, KeepsOnlyTheHostOfTheAddress)
{
    struct Case {
        const char* address;
        const char* domain;
    };
    // The port, user name, path, query and fragment are dropped, while letter case is kept. The
    // colons inside a bracketed IPv6 address do not start a port, and a scheme inside a query is
    // not taken for the address's own.
    for (const Case& c : {
             Case{"https://harnox.example", "harnox.example"},
             Case{"https://harnox.example/", "harnox.example"},
             Case{"http://a.b.c//", "a.b.c"},
             Case{"https://Harnox.Example:8443/en/feedback?x=1", "Harnox.Example"},
             Case{"https://user@harnox.example#top", "harnox.example"},
             Case{"https://[2001:db8::1]:8080/", "[2001:db8::1]"},
             Case{"harnox.example/", "harnox.example"},
             Case{"harnox.example/go?to=https://other.example", "harnox.example"},
             Case{"", ""},
         }) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(webDomainOf(c.address), c.domain);
    }
}

} // namespace
} // namespace harnox

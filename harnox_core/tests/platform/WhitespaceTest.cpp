#include "harnox/platform/Whitespace.h"

#include <gtest/gtest.h>

namespace harnox {
namespace {

TEST(TrimWhitespace, RemovesAsciiAndUnicodeSpacesAtBothEndsOnly)
{
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {"", ""},
        {" \t\r\n\v\f", ""},
        {"  de  ", "de"},
        {" pt BR ", "pt BR"},
        {"\u00A0\u3000ja\u2003\u200A", "ja"},
        {"\uFEFFko\u2028", "ko"},
        {"\u00E9\u00E0", "\u00E9\u00E0"},   // letters that share lead bytes with spaces
        {"\xC0\xA0x\xC0\xA0", "\xC0\xA0x\xC0\xA0"}, // an overlong space is not a space
        {"\xA0x\xA0", "\xA0x\xA0"},         // stray continuation bytes are text
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trimWhitespace(c.text), c.expected) << ::testing::PrintToString(std::string(c.text));
    }
}

} // namespace
} // namespace harnox

/*
 * Checks ToUtf8 with a table of UTF-16 inputs and the exact UTF-8 bytes expected.
 */
#include "Utf8Arguments.h"

#include <gtest/gtest.h>

namespace pelloro::runner {
namespace {

TEST(ToUtf8, ConvertsValidTextAndGivesEmptyTextForWhatCannotBeConverted)
{
    struct Case {
        const char* name;
        const wchar_t* text;
        std::string expected;
    };
    // An unpaired surrogate empties the whole result, even the valid "abc" before it. The literal
    // "\x9F" "e" is split because e would otherwise count as a hex digit.
    const Case cases[] = {
        {"null", nullptr, ""},
        {"empty", L"", ""},
        {"ASCII", L"--plain", "--plain"},
        {"Latin letters", L"Gr\u00FC\u00DFe", "Gr\xC3\xBC\xC3\x9F" "e"},
        {"surrogate pair", L"\xD83D\xDDB1 mouse", "\xF0\x9F\x96\xB1 mouse"},
        {"unpaired high surrogate", L"a\xD800z", ""},
        {"unpaired low surrogate at the end", L"abc\xDC00", ""},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(ToUtf8(testCase.text), testCase.expected);
    }
}

} // namespace
} // namespace pelloro::runner

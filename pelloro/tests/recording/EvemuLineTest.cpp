/*
 * Parses single lines of evemu's text format and checks the kind given to each and, for events,
 * the time in microseconds, the type, the code and the value. Type and code are read as
 * hexadecimal, the value as decimal. The other lines are compared by kind alone, and the text of a
 * name is checked once after the table.
 */
#include "pelloro/recording/EvemuLine.h"

#include <gtest/gtest.h>

namespace pelloro::recording {
namespace {

TEST(EvemuLine, ReadsBothLayoutsAndRefusesWhatIsOutOfRange)
{
    using Kind = EvemuLineKind;
    struct Case {
        const char* line;
        Kind kind;
        // Left empty for lines that are no event, where the loop does not compare it.
        EvemuEvent event;
    };
    // The fraction counts as a decimal part of up to six digits: 1.5 gives 1500000 and 0.011366
    // gives 11366, while a seventh digit makes the line garbage. A leading zero does not make a
    // value octal, so -015 is -15.
    const Case cases[] = {
        // The older layout, and the newer one with padding and a comment.
        {"E: 1329846856.201613 0002 0001 -1", Kind::event, {1'329'846'856'201'613, 2, 1, -1}},
        {"E: 0.011366 0002 0001 -015\t# EV_REL / REL_Y   -15", Kind::event, {11'366, 2, 1, -15}},
        {"E: 2.733791 0001 0110 0001\t# EV_KEY / BTN_LEFT 1", Kind::event, {2'733'791, 1, 0x110, 1}},
        {"E: 1.5 2 8 +3\r", Kind::event, {1'500'000, 2, 8, 3}},
        {"E: 0.000001 ffff FFFF 2147483647", Kind::event, {1, 0xffff, 0xffff, 2'147'483'647}},
        {"E: 999999999999.999999 0 0 -2147483648", Kind::event, {999'999'999'999'999'999, 0, 0, -2'147'483'648}},
        // Out of range, malformed, or followed by something that is no comment.
        {"E: 1.0 0002 0000 2147483648", Kind::garbage, {}},
        {"E: 1000000000000.0 0002 0000 1", Kind::garbage, {}},
        {"E: 1.0000001 0002 0000 1", Kind::garbage, {}},
        {"E: 1.0 10000 0000 1", Kind::garbage, {}},
        {"E: -1.0 0002 0000 1", Kind::garbage, {}},
        {"E: 1 0002 0000 1", Kind::garbage, {}},
        {"E: 1.0 0002 0000", Kind::garbage, {}},
        {"E: 1.0 0002 0000 1 5", Kind::garbage, {}},
        {"E: 1.0 00x2 0000 1", Kind::garbage, {}},
        {"E:1.0 0002 0000 1", Kind::garbage, {}},
        {"E: 1.0 0002 0000 99999999999999999999", Kind::garbage, {}},
        // The description and the rest.
        {"N: Ultrathin Touch Mouse", Kind::name, {}},
        {"I: 0005 046d b00d 0700", Kind::description, {}},
        {"B: 01 fe ff ff ff ff ff ff ff", Kind::description, {}},
        {"A: 28 0 100 0 0 0", Kind::description, {}},
        {"B: not bits", Kind::garbage, {}},
        {"# EVEMU 1.3", Kind::header, {}},
        {"# Input device name: \"PS/2 Generic Mouse\"", Kind::comment, {}},
        {"   \t", Kind::blank, {}},
        {"N:", Kind::garbage, {}},
        {"Q: 1 2", Kind::garbage, {}},
        {"\x89PNG\r", Kind::garbage, {}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.line);
        const EvemuLine parsed = parseEvemuLine(testCase.line);
        EXPECT_EQ(parsed.kind, testCase.kind);
        if (testCase.kind == Kind::event) {
            EXPECT_EQ(parsed.event, testCase.event);
        }
    }
    // Spaces around the name are dropped, and those inside it stay.
    EXPECT_EQ(parseEvemuLine("N:   PS/2 Generic Mouse  ").name, "PS/2 Generic Mouse");
}

} // namespace
} // namespace pelloro::recording

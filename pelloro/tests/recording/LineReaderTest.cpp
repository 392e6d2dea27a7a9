/*
 * Feeds small texts through LineReader and raw names through deviceNameFrom, and compares the
 * results with worked-out values. linesOf runs a reader until next() gives nothing and keeps each
 * line with its overlong mark. The name cases share one table of raw and expected bytes.
 */
#include "pelloro/recording/DeviceName.h"
#include "pelloro/recording/LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelloro::recording {
namespace {

std::vector<std::pair<std::string, bool>> linesOf(std::string_view text)
{
    TextByteStream bytes(text);
    LineReader reader(bytes);
    std::vector<std::pair<std::string, bool>> lines;
    while (const auto line = reader.next()) {
        // Copied into a string of its own, since the reader and its stream end with this function.
        lines.emplace_back(std::string(line->text), line->overlong);
    }
    return lines;
}

TEST(LineReader, SplitsAtLineFeedsAndKeepsOnlyTheStartOfAnOverlongLine)
{
    using Lines = std::vector<std::pair<std::string, bool>>;
    // The carriage return goes with its line feed, an empty line counts, and so does a last line
    // without a feed.
    EXPECT_EQ(linesOf("a\r\nb\n\nc"), (Lines{{"a", false}, {"b", false}, {"", false}, {"c", false}}));
    EXPECT_EQ(linesOf("a\n"), (Lines{{"a", false}}));
    EXPECT_EQ(linesOf(""), Lines{});

    // A line across the reader's chunks, and one far longer than it keeps.
    const std::string filler(LineReader::chunkBytes - 3, '\n');
    // After chunkBytes - 3 feeds, "acr" ends the first chunkBytes and "oss" follows them.
    const std::string huge(3 * LineReader::chunkBytes, 'y');
    const auto lines = linesOf(filler + "across\n" + huge + "\nlast");
    ASSERT_EQ(lines.size(), filler.size() + 3);
    EXPECT_EQ(lines[filler.size()], (std::pair<std::string, bool>{"across", false}));
    EXPECT_TRUE(lines[filler.size() + 1].first == std::string(LineReader::maxLineBytes, 'y'));
    EXPECT_TRUE(lines[filler.size() + 1].second);
    EXPECT_EQ(lines[filler.size() + 2], (std::pair<std::string, bool>{"last", false}));

    // Exactly maxLineBytes still fits: the limit is inclusive.
    const std::string fits(LineReader::maxLineBytes, 'z');
    const auto full = linesOf(fits + "\n");
    ASSERT_EQ(full.size(), 1u);
    EXPECT_TRUE(full[0].first == fits);
    EXPECT_FALSE(full[0].second);
}

TEST(DeviceName, IsMadeSafeToShowAndToWrite)
{
    // Bytes that are no valid UTF-8 are replaced one by one, so two bad bytes give two marks.
    const std::pair<std::string, std::string> cases[] = {
        {"  Logitech USB Optical Mouse \r", "Logitech USB Optical Mouse"},
        {"Mouse\t\x01\x7f", "Mouse"},
        {"Ma\xc3\xafs \xe2\x80\x94 \xe6\x97\xa5", "Ma\xc3\xafs \xe2\x80\x94 \xe6\x97\xa5"},
        {"bad \xff\xc3 end", "bad \xef\xbf\xbd\xef\xbf\xbd end"},
        {"\xed\xa0\x80 surrogate, \xc0\xaf overlong", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd surrogate, "
                                                     "\xef\xbf\xbd\xef\xbf\xbd overlong"},
        {"\xc2\x85\xc2\xa0", ""},
    };
    for (const auto& [raw, clean] : cases) {
        EXPECT_EQ(deviceNameFrom(raw), clean) << raw;
    }
    // Cut between characters: 200 two-byte letters are 400 bytes.
    std::string letters;
    for (int i = 0; i < 200; ++i) {
        letters += "\xc3\xa9";
    }
    const std::string cut = deviceNameFrom(letters);
    // The limit falls inside a two-byte letter, which is dropped whole, leaving one byte unused.
    EXPECT_EQ(cut.size(), maxDeviceNameBytes - 1);
    EXPECT_EQ(cut, letters.substr(0, maxDeviceNameBytes - 1));
}

} // namespace
} // namespace pelloro::recording

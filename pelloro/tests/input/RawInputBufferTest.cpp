/*
 * Checks the walk over a buffer of raw input records, and the reading of a single record, on bytes
 * built in the test instead of read from Windows. A builder lays records one after another at the
 * offsets of rawInputLayout and can then misstate a size or cut the bytes, so one chain of calls
 * describes a well-formed or a malformed buffer. What comes out is compared with the records that
 * went in.
 */
#include "pelloro/input/RawInputBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace pelloro::input {
namespace {

namespace layout = rawInputLayout;

constexpr std::uint32_t typeKeyboard = 1;
constexpr std::uint32_t typeHid = 2;

// Lays out records as a buffered read does: each starts on an 8-byte boundary.
class BufferBuilder {
public:
    BufferBuilder& mouse(const RawMouseRecord& record)
    {
        // An offset rather than a pointer, since growing the vector may move its bytes. Whatever
        // is not written below stays zero.
        const std::size_t at = _start(layout::headerBytes + layout::mouseBytes);
        _put(at + layout::typeOffset, layout::typeMouse);
        _put(at + layout::deviceOffset, record.device);
        _put(at + layout::wparamOffset, std::uint64_t{record.background ? 1u : 0u});
        const std::size_t mouse = at + layout::headerBytes;
        _put(mouse + layout::mouseFlagsOffset, record.moveFlags);
        _put(mouse + layout::buttonFlagsOffset, record.buttonFlags);
        _put(mouse + layout::buttonDataOffset, record.buttonData);
        _put(mouse + layout::lastXOffset, record.lastX);
        _put(mouse + layout::lastYOffset, record.lastY);
        return *this;
    }
    BufferBuilder& other(std::uint32_t type, std::size_t dataBytes)
    {
        _put(_start(layout::headerBytes + dataBytes) + layout::typeOffset, type);
        return *this;
    }
    /// Makes the last record state another size than it has.
    BufferBuilder& stating(std::uint32_t size)
    {
        // Changes the size field alone, not the bytes. A record must have been started before, as
        // an empty buffer has no field to write to.
        _put(_last + layout::sizeOffset, size);
        return *this;
    }
    BufferBuilder& cutTo(std::size_t bytes)
    {
        // Can also lengthen the buffer: resize appends zero bytes when the target lies beyond the
        // end.
        _bytes.resize(bytes);
        return *this;
    }
    std::vector<std::byte> bytes() const { return _bytes; }

private:
    std::size_t _start(std::size_t size)
    {
        // Rounds up to a multiple of 8: 39 becomes 40, 48 stays 48. The gap is not part of the
        // stated size, so a reader has to round the same way.
        _last = (_bytes.size() + 7) / 8 * 8;
        _bytes.resize(_last + size);
        _put(_last + layout::sizeOffset, static_cast<std::uint32_t>(size));
        return _last;
    }
    template <typename T>
    void _put(std::size_t at, T value)
    {
        // Copies as many bytes as T has, so the caller must pass a value of the field's own width.
        // memcpy also works where the offset is not aligned for T.
        std::memcpy(_bytes.data() + at, &value, sizeof value);
    }

    std::vector<std::byte> _bytes;
    std::size_t _last = 0;
};

const RawMouseRecord first{.device = 0x1234, .buttonFlags = 0x0001, .lastX = 5, .lastY = -7};
// The handle needs more than 32 bits and the button data is negative, so a lost upper half or a
// lost sign shows in the comparison.
const RawMouseRecord second{.device = 0x9999'0000'0001, .background = true, .buttonFlags = 0x0400,
                            .buttonData = -120};

TEST(RawInputBuffer, WalksOnlyWhatFitsTheBuffer)
{
    struct Case {
        const char* name;
        std::function<BufferBuilder()> build;
        std::uint32_t count;
        RawInputWalk expected;
        std::vector<RawMouseRecord> mice;
    };
    const std::size_t mouseRecord = layout::headerBytes + layout::mouseBytes;
    // Once a size cannot be used, the next record cannot be located, so the claimed records from
    // there on count as malformed: a first size of 0xFFFFFFFF gives 2, though an intact mouse
    // follows. In each case mice, others and malformed add up to the claimed count, as in 2 + 3 =
    // 5.
    for (const Case& c : std::vector<Case>{
             {"a keyboard's record between two mice is skipped",
              [] { return BufferBuilder().mouse(first).other(typeKeyboard, 16).mouse(second); }, 3,
              RawInputWalk{.mice = 2, .others = 1}, {first, second}},
             {"a record whose size is no multiple of 8 is followed at the next boundary",
              [] { return BufferBuilder().other(typeHid, 15).mouse(first); }, 2, RawInputWalk{.mice = 1, .others = 1},
              {first}},
             {"a record larger than a mouse's is skipped whole",
              [mouseRecord] {
                  const auto larger = static_cast<std::uint32_t>(mouseRecord + 16);
                  // The bytes must grow to the stated size before the second mouse is laid, or it
                  // would start inside the record that the walk skips.
                  return BufferBuilder().mouse(first).stating(larger).cutTo(larger).mouse(second);
              },
              2, RawInputWalk{.mice = 2}, {first, second}},
             {"more records claimed than the buffer holds", [] { return BufferBuilder().mouse(first).mouse(second); },
              5, RawInputWalk{.mice = 2, .malformed = 3}, {first, second}},
             {"the last record cut short", [] { return BufferBuilder().mouse(first).mouse(second).cutTo(48 + 30); },
              2, RawInputWalk{.mice = 1, .malformed = 1}, {first}},
             {"a stated size far past the end",
              [] { return BufferBuilder().mouse(first).stating(0xFFFF'FFFF).mouse(second); }, 2,
              RawInputWalk{.malformed = 2}, {}},
             {"a stated size shorter than a header", [] { return BufferBuilder().mouse(first).stating(8); }, 1,
              RawInputWalk{.malformed = 1}, {}},
             {"a mouse record too short for the mouse's data",
              [] { return BufferBuilder().mouse(first).stating(layout::headerBytes + 10); }, 1,
              RawInputWalk{.malformed = 1}, {}},
             {"a buffer shorter than a header", [] { return BufferBuilder().mouse(first).cutTo(20); }, 1,
              RawInputWalk{.malformed = 1}, {}},
             {"an empty buffer", [] { return BufferBuilder(); }, 1, RawInputWalk{.malformed = 1}, {}},
         }) {
        SCOPED_TRACE(c.name);
        const std::vector<std::byte> bytes = c.build().bytes();
        std::vector<RawMouseRecord> mice;
        const RawInputWalk walk =
            walkRawInputBuffer(bytes, c.count, [&mice](const RawMouseRecord& record) { mice.push_back(record); });
        EXPECT_EQ(walk, c.expected);
        EXPECT_EQ(mice, c.mice);
    }
}

TEST(RawInputBuffer, ReadsTheRecordOfOneMessage)
{
    EXPECT_EQ(readRawMouseRecord(BufferBuilder().mouse(second).bytes()), second);
    EXPECT_EQ(readRawMouseRecord(BufferBuilder().other(typeKeyboard, 16).bytes()), std::nullopt);
    // The record states its full size, but the 40 bytes end before it does; the next check states
    // 4096 and holds far less.
    EXPECT_EQ(readRawMouseRecord(BufferBuilder().mouse(first).cutTo(40).bytes()), std::nullopt);
    EXPECT_EQ(readRawMouseRecord(BufferBuilder().mouse(first).stating(4096).bytes()), std::nullopt);
}

} // namespace
} // namespace pelloro::input

#include "pelloro/input/RawInputBuffer.h"

#include <cstring>

namespace pelloro::input {
namespace {

namespace layout = rawInputLayout;

// Reads a field by copying its bytes: records sit on 8-byte boundaries only in
// buffered reads, and a crafted buffer may be aligned in any way.
template <typename T>
T fieldAt(std::span<const std::byte> bytes, std::size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

enum class RecordFit { mouse, other, broken };

// What the record at the start of `rest` is, checking only sizes that lie
// inside `rest`; `recordBytes` is the size it states.
RecordFit fitOf(std::span<const std::byte> rest, std::uint32_t& recordBytes)
{
    if (rest.size() < layout::headerBytes) {
        return RecordFit::broken;
    }
    recordBytes = fieldAt<std::uint32_t>(rest, layout::sizeOffset);
    if (recordBytes < layout::headerBytes || recordBytes > rest.size()) {
        return RecordFit::broken;
    }
    if (fieldAt<std::uint32_t>(rest, layout::typeOffset) != layout::typeMouse) {
        return RecordFit::other;
    }
    return recordBytes < layout::headerBytes + layout::mouseBytes ? RecordFit::broken : RecordFit::mouse;
}

RawMouseRecord mouseRecordOf(std::span<const std::byte> record)
{
    const std::span<const std::byte> mouse = record.subspan(layout::headerBytes);
    return RawMouseRecord{
        .device = fieldAt<std::uint64_t>(record, layout::deviceOffset),
        .background = fieldAt<std::uint64_t>(record, layout::wparamOffset) == layout::inputSink,
        .moveFlags = fieldAt<std::uint16_t>(mouse, layout::mouseFlagsOffset),
        .buttonFlags = fieldAt<std::uint16_t>(mouse, layout::buttonFlagsOffset),
        .buttonData = fieldAt<std::int16_t>(mouse, layout::buttonDataOffset),
        .lastX = fieldAt<std::int32_t>(mouse, layout::lastXOffset),
        .lastY = fieldAt<std::int32_t>(mouse, layout::lastYOffset),
    };
}

} // namespace

RawInputWalk walkRawInputBuffer(std::span<const std::byte> buffer, std::uint32_t count,
                                const std::function<void(const RawMouseRecord&)>& onMouse)
{
    RawInputWalk walk;
    std::size_t offset = 0;
    for (std::uint32_t index = 0; index < count; ++index) {
        std::uint32_t recordBytes = 0;
        const std::span<const std::byte> rest =
            offset <= buffer.size() ? buffer.subspan(offset) : std::span<const std::byte>();
        const RecordFit fit = fitOf(rest, recordBytes);
        if (fit == RecordFit::broken) {
            walk.malformed = count - index;
            break;
        }
        if (fit == RecordFit::mouse) {
            ++walk.mice;
            onMouse(mouseRecordOf(rest.first(recordBytes)));
        } else {
            ++walk.others;
        }
        // The next record starts at the next boundary; `offset` may then lie
        // past the end, which the next round reports as broken.
        const std::size_t end = offset + recordBytes;
        offset = (end + layout::recordAlignment - 1) / layout::recordAlignment * layout::recordAlignment;
    }
    return walk;
}

std::optional<RawMouseRecord> readRawMouseRecord(std::span<const std::byte> data)
{
    std::uint32_t recordBytes = 0;
    if (fitOf(data, recordBytes) != RecordFit::mouse) {
        return std::nullopt;
    }
    return mouseRecordOf(data.first(recordBytes));
}

} // namespace pelloro::input

#include "pelloro/recording/RecordingReader.h"

#include "pelloro/recording/EvemuReader.h"
#include "pelloro/recording/ExportCsvReader.h"
#include "pelloro/recording/ExportJsonReader.h"
#include "pelloro/recording/LineReader.h"
#include "pelloro/recording/RecordingFile.h"
#include "pelloro/recording/ReportDelivery.h"
#include "pelloro/recording/ReportExport.h"

#include <string>

namespace pelloro::recording {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
/// Enough of the file's start to tell the formats apart.
constexpr std::size_t sniffBytes = 256;

/// The bytes read to tell the format, then the rest of the stream.
class ReplayedStream final : public ByteStream {
public:
    ReplayedStream(std::string start, ByteStream& rest) : _start(std::move(start)), _rest(rest) {}

    std::size_t read(char* buffer, std::size_t capacity) override
    {
        if (_offset < _start.size()) {
            const std::size_t count = _start.copy(buffer, capacity, _offset);
            _offset += count;
            return count;
        }
        return _rest.read(buffer, capacity);
    }
    std::error_code error() const override { return _rest.error(); }

private:
    std::string _start;
    std::size_t _offset = 0;
    ByteStream& _rest;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// The file's first bytes: at least `sniffBytes` of them where the file has
/// so many, and past any white space at the start (itself read for at most
/// the bound on recognising evemu's format, and not kept).
struct FileStart {
    std::string bytes;
    /// Where the content begins: after a byte-order mark and white space.
    std::size_t content = 0;
    bool onlySpace = true;
    /// More white space than a recording would begin with.
    bool tooMuchSpace = false;
};

FileStart readStart(ByteStream& bytes)
{
    FileStart start;
    std::uint64_t skipped = 0;
    char buffer[sniffBytes];
    while (start.bytes.size() < start.content + sniffBytes) {
        const std::size_t count = bytes.read(buffer, sizeof buffer);
        if (count == 0) {
            break;
        }
        start.bytes.append(buffer, count);
        if (start.onlySpace) {
            std::size_t at = start.content;
            if (at == 0 && std::string_view(start.bytes).starts_with(byteOrderMark)) {
                at = byteOrderMark.size();
            }
            while (at < start.bytes.size() && isSpace(start.bytes[at])) {
                ++at;
            }
            start.onlySpace = at == start.bytes.size();
            start.content = at;
            if (start.onlySpace && at > sniffBytes) {
                // Forget white space already looked at, but not endlessly.
                skipped += at;
                start.bytes.clear();
                start.content = 0;
                if (skipped > EvemuReader::recognitionBytes) {
                    start.tooMuchSpace = true;
                    break;
                }
            }
        }
    }
    return start;
}

} // namespace

RecordingOutcome readRecording(ByteStream& bytes, RecordingConsumer& consumer, std::string_view fallbackName)
{
    FileStart start = readStart(bytes);
    if (bytes.error()) {
        return RecordingOutcome{.problem = RecordingProblem::cannotRead, .readError = bytes.error()};
    }
    if (start.tooMuchSpace) {
        return RecordingOutcome{.problem = RecordingProblem::notARecording};
    }
    if (start.onlySpace) {
        return RecordingOutcome{.problem = RecordingProblem::empty};
    }
    const std::string_view content = std::string_view(start.bytes).substr(start.content);
    const RecordingFormat format = content.starts_with('{')                 ? RecordingFormat::exportJson
                                   : content.starts_with(reportsCsvHeader) ? RecordingFormat::exportCsv
                                                                           : RecordingFormat::evemu;
    ReplayedStream stream(std::move(start.bytes), bytes);
    ReportDelivery delivery(consumer, fallbackName);
    RecordingOutcome outcome;
    if (format == RecordingFormat::exportJson) {
        outcome = ExportJsonReader(stream, delivery).read();
    } else {
        LineReader lines(stream);
        outcome = format == RecordingFormat::exportCsv ? ExportCsvReader(lines, delivery).read()
                                                       : EvemuReader(lines, delivery).read();
    }
    if (bytes.error()) {
        outcome.problem = RecordingProblem::cannotRead;
        outcome.readError = bytes.error();
    }
    return outcome;
}

RecordingOutcome readRecordingFile(const std::filesystem::path& path, RecordingConsumer& consumer)
{
    std::error_code error;
    const auto file = FileByteStream::open(path, error);
    if (file == nullptr) {
        return RecordingOutcome{.problem = RecordingProblem::cannotRead, .readError = error};
    }
    const auto name = path.filename().u8string();
    return readRecording(*file, consumer, std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
}

} // namespace pelloro::recording

#pragma once

#include "pelloro/recording/ByteStream.h"
#include "pelloro/recording/RecordingConsumer.h"
#include "pelloro/recording/RecordingOutcome.h"

#include <filesystem>
#include <string_view>

namespace pelloro::recording {

/// Reads a recording of any of the formats, told apart by how the file
/// begins: a JSON object is the JSON export, the CSV export's header line the
/// CSV export, anything else is read as evemu's text format (which says when
/// it is not that either). The devices and reports go to `consumer` as they are
/// read.
///
/// What is kept while reading, whatever the file's size: a chunk of 64 KiB, at
/// most 4 KiB of a line or of a JSON string or number, a batch of 4096 reports
/// and at most 64 devices (their names at most 255 bytes). The reports are not
/// kept: the consumer takes them. Files of gigabytes are read through in
/// constant memory; one that is not a recording is given up on after its first
/// mebibyte. A device the file does not name is named `fallbackName`.
RecordingOutcome readRecording(ByteStream& bytes, RecordingConsumer& consumer, std::string_view fallbackName);

/// The same for the file at `path`, whose name (without its folder) names an
/// unnamed device. `cannotRead` when it cannot be opened or read to its end.
RecordingOutcome readRecordingFile(const std::filesystem::path& path, RecordingConsumer& consumer);

} // namespace pelloro::recording

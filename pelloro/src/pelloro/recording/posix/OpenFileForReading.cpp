/*
 * Opens the path with `fopen`, in binary mode.
 */
#include "pelloro/recording/RecordingFile.h"

namespace pelloro::recording {

std::FILE* openFileForReading(const std::filesystem::path& path)
{
    return std::fopen(path.c_str(), "rb");
}

} // namespace pelloro::recording

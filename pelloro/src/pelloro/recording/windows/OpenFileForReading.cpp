/*
 * Opens the path by its wide-character name, in binary mode.
 */
#include "pelloro/recording/RecordingFile.h"

#include <stdio.h>

namespace pelloro::recording {

std::FILE* openFileForReading(const std::filesystem::path& path)
{
    return _wfopen(path.c_str(), L"rb");
}

} // namespace pelloro::recording

#pragma once

#include "pelloro/recording/ByteStream.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace pelloro::recording {

/// A file's bytes through the C library's buffered reading.
class FileByteStream final : public ByteStream {
public:
    /// Opens `path` for reading; null with `error` set when the system refuses
    /// (no such file, no permission).
    static std::unique_ptr<FileByteStream> open(const std::filesystem::path& path, std::error_code& error);

    std::size_t read(char* buffer, std::size_t capacity) override;
    std::error_code error() const override { return _error; }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    explicit FileByteStream(std::FILE* file) : _file(file) {}

    std::unique_ptr<std::FILE, Closer> _file;
    std::error_code _error;
};

/// The system's way of opening `path` for reading bytes (`fopen` with a UTF-8
/// name, `_wfopen` with a UTF-16 one); null with `errno` set on failure.
std::FILE* openFileForReading(const std::filesystem::path& path);

} // namespace pelloro::recording

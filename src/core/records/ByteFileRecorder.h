#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/util/Bytes.h"
#include "platform/storage/FileStream.h"

namespace volleyn {

/// A file that is opened on demand, either for reading or for writing. Errors of the disk become warnings.
class ByteFileRecorder {
public:
    ByteFileRecorder(const std::filesystem::path& folder, const std::filesystem::path& fileName)
        : mPath(folder / fileName) {}
    ~ByteFileRecorder() { CloseFileStream(); }

    /// Reads up to `count` bytes to the buffer's start, moves the position past them and answers how many there were.
    /// A buffer that is too short for `count` is sized for the whole file, which then is the count.
    std::size_t Read(Bytes& buffer, std::size_t count, std::int64_t& position);
    /// Tells whether it could. A negative position becomes the file's end. Throws while the file is open for reading.
    bool Write(ByteView data, std::int64_t& position, bool flush);

    void Flush();
    void CloseFileStream();
    /// -1 while the file is not open.
    std::int64_t GetFileSize();

private:
    template <class Action>
    bool Attempt(Action action);

    std::filesystem::path mPath;
    std::optional<FileStream> mFileStream;
    bool mReading = false;
};

}  // namespace volleyn

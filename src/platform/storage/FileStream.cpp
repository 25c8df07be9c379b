/*
 * Wraps a stdio stream so that Read and Write each seek to their own offset and depend on no
 * earlier position. Failures go through Check, which turns errno into an exception. Written bytes
 * may wait in the stream's buffer until Flush.
 */
#include "platform/storage/FileStream.h"

#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace volleyn {

FileStream::FileStream(std::filesystem::path filePath, Mode mode) : path(std::move(filePath)) {
    const bool writes = mode != Mode::Read;
    if (writes && path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // fopen has no mode that creates a file without emptying it or sending every write to its end.
    const int flags = O_CLOEXEC | (writes ? O_RDWR | O_CREAT : O_RDONLY) | (mode == Mode::Replace ? O_TRUNC : 0);
    const int descriptor = open(path.c_str(), flags, 0666);
    Check(descriptor >= 0, "open");
    file.reset(fdopen(descriptor, writes ? "r+b" : "rb"));
    // Only a successful fdopen takes over the descriptor.
    if (!file) close(descriptor);
    Check(file != nullptr, "open");
}

std::int64_t FileStream::Size() {
    // Seeking writes out buffered bytes first, so they count towards the size.
    Check(fseeko(file.get(), 0, SEEK_END) == 0, "measure");
    return ftello(file.get());
}

std::string_view FileStream::Read(std::int64_t offset, std::span<char> buffer) {
    Check(fseeko(file.get(), offset, SEEK_SET) == 0, "seek in");
    // From offset 90 of a 100-byte file, a buffer of 16 yields 10 bytes; past the end the view is
    // empty. A short count is no error, hence the ferror test.
    const std::size_t count = buffer.empty() ? 0 : std::fread(buffer.data(), 1, buffer.size(), file.get());
    Check(!std::ferror(file.get()), "read");
    return {buffer.data(), count};
}

void FileStream::Write(std::int64_t offset, std::string_view bytes) {
    Check(fseeko(file.get(), offset, SEEK_SET) == 0, "seek in");
    // Written as one item, so 1 means all of it. An empty write would answer 0 and look like a
    // failure.
    Check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1, "write");
}

void FileStream::Flush() {
    Check(std::fflush(file.get()) == 0, "write");
}

void FileStream::Check(bool succeeded, std::string_view action) const {
    if (succeeded) return;
    // Saved before formatting the message can change it.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

}  // namespace volleyn

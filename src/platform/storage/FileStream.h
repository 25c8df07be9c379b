#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace volleyn {

/// An open file that is read and written at any offset. Every failure throws std::system_error.
class FileStream {
public:
    enum class Mode {
        Read,
        /// Reads and writes. The file and its folders are made when they are missing.
        Update,
        /// As Update, and the file starts empty.
        Replace,
    };

    FileStream(std::filesystem::path path, Mode mode);

    std::int64_t Size();
    /// Fills the buffer as far as the file goes, and answers the part that was filled.
    std::string_view Read(std::int64_t offset, std::span<char> buffer);
    void Write(std::int64_t offset, std::string_view bytes);
    void Flush();

private:
    struct Closer {
        void operator()(std::FILE* open) const { std::fclose(open); }
    };

    void Check(bool succeeded, std::string_view action) const;

    std::filesystem::path path;
    std::unique_ptr<std::FILE, Closer> file;
};

}  // namespace volleyn

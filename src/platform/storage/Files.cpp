/*
 * Reads whole files and replaces them by writing a neighbour and renaming it over the target.
 */
#include "platform/storage/Files.h"

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace volleyn {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

bool WriteThrough(const fs::path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    // fflush hands the bytes to the kernel and fsync waits for the disk, so they must come in this
    // order, and both before the rename.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block;
    // A file of 40000 bytes arrives as 16384, 16384 and 7232. A count of 0 means the end or an
    // error, which ferror tells apart.
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // In the same folder, hence normally on the same file system, as rename requires: "save" is
    // written as "save.new".
    const fs::path temporary = fs::path(path) += ".new";
    if (WriteThrough(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return;
    // Read before unlink can overwrite it.
    const int error = errno;
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

fs::path TemporaryCacheFolder() {
    const fs::path folder = PersistentDataFolder() / "cache";
    fs::create_directories(folder);
    return folder;
}

}  // namespace volleyn

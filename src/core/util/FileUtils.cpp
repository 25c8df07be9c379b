/*
 * Finds, copies, moves, deletes and hashes files on top of std::filesystem and RE2. Copying and
 * moving first settle their real destination in one shared helper, which also decides whether
 * there is anything to do. The checks for files and folders swallow errors, and the other
 * functions build on them, so a path that cannot be inspected is treated as missing.
 */
#include "core/util/FileUtils.h"

#include <algorithm>
#include <optional>

#include <re2/re2.h>

#include "core/crypto/Md5.h"
#include "platform/base/Console.h"
#include "platform/storage/FileStream.h"

namespace volleyn::FileUtils {
namespace {

namespace fs = std::filesystem;

// Holds both patterns compiled, so that a listing does not compile them again for each file.
class Filter {
public:
    Filter(std::string_view include, std::string_view exclude)
        : include(include, RE2::Quiet), exclude(exclude, RE2::Quiet) {
        // RE2 does not throw for a malformed pattern but reports it through ok(). The members need
        // "this" because the parameters hide them.
        for (const RE2* pattern : {&this->include, &this->exclude}) {
            if (!pattern->ok()) throw std::invalid_argument(pattern->error());
        }
    }

    bool Accepts(std::string_view path) const {
        // A match anywhere in the path is enough, so patterns bring their own anchors. An empty
        // pattern matches everything: that suits the include, but as an exclude it would refuse
        // every path, hence the check.
        return RE2::PartialMatch(path, include) && (exclude.pattern().empty() || !RE2::PartialMatch(path, exclude));
    }

private:
    RE2 include;
    RE2 exclude;
};

/// Sorted, since a folder has no order of its own.
std::vector<Path> FilesIn(const Path& folder, bool recursive) {
    std::vector<Path> files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        // This must come before the increment, which would otherwise descend into the folder the
        // iterator stands on.
        if (!recursive) entry.disable_recursion_pending();
        if (IsFile(*entry)) files.push_back(*entry);
    }
    std::ranges::sort(files);
    return files;
}

/// Where a copy or a move goes; nothing when there is nothing to do.
std::optional<Path> Destination(const Path& source, const Path& target) {
    const Path destination = IsFolder(target) ? target / source.filename() : target;
    // equivalent() fails for a missing path, so both are checked first. It also recognises one
    // file under two names, which keeps a file from being copied onto itself.
    if (!IsFile(source) || (IsFile(destination) && fs::equivalent(source, destination))) return std::nullopt;
    return destination;
}

}  // namespace

std::string GetFileName(const Path& path) {
    return path.filename();
}

std::string GetFileNameWithoutExtension(const Path& path) {
    // Only the last ending goes: "a.tar.gz" gives "a.tar".
    return path.stem();
}

Path GetDirectoryName(const Path& path) {
    return path.parent_path();
}

Path CombinePath(const Path& folder, const Path& name) {
    return folder / name;
}

bool StaysInFolder(std::string_view name) {
    const Path path(name);
    // Joining an absolute path would discard the folder, and system calls would cut the name at a
    // zero character. A ".." is refused wherever it stands, even in "a/../b", but "a..b" passes,
    // since whole components are compared.
    return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
           std::ranges::find(path, Path("..")) == path.end();
}

bool IsFile(const Path& path) {
    std::error_code unreachable;
    return fs::is_regular_file(path, unreachable);
}

bool IsFolder(const Path& path) {
    std::error_code unreachable;
    return fs::is_directory(path, unreachable);
}

bool IsMatch(std::string_view path, std::string_view include, std::string_view exclude) {
    return Filter(include, exclude).Accepts(path);
}

std::string RegexOfFileType(std::string_view type) {
    // Both "png" and ".png" give "\.png$", where the backslash makes the dot literal.
    return fmt::format("\\{}{}$", type.starts_with('.') ? "" : ".", type);
}

std::vector<Path> FindFiles(const Path& path, bool dirOnly, std::vector<Path> list, std::string_view include,
                            std::string_view exclude, int maxDepth) {
    const Filter filter(include, exclude);
    const auto offer = [&](const Path& found) {
        if (filter.Accepts(found.native())) list.push_back(found);
    };
    if (IsFolder(path)) {
        offer(path);
        // Only the sign of maxDepth counts: 3 lists no deeper than 1.
        if (!dirOnly && maxDepth != 0) std::ranges::for_each(FilesIn(path, maxDepth < 0), offer);
    } else if (!dirOnly && IsFile(path)) {
        offer(path);
    }
    return list;
}

bool MakePath(const Path& folder) {
    std::error_code seenBelow;
    fs::create_directories(folder, seenBelow);
    // The outcome is judged by looking, not by the error, so a folder that was there before counts
    // as success. So does an empty path.
    return folder.empty() || IsFolder(folder);
}

void DeleteFile(const Path& file) {
    std::error_code error;
    if (IsFile(file)) fs::remove(file, error);
    if (error) Console::Warning("cannot delete {}: {}", file.string(), error.message());
}

void CopyFileChecked(const Path& source, const Path& target, bool overwrite) {
    using enum fs::copy_options;
    if (const auto to = Destination(source, target)) {
        // Without overwriting, an existing target is kept silently; with neither option copy_file
        // would throw.
        fs::copy_file(source, *to, overwrite ? overwrite_existing : skip_existing);
    }
}

void MoveFileChecked(const Path& source, const Path& target) {
    const auto to = Destination(source, target);
    if (!to) return;
    std::error_code error;
    fs::rename(source, *to, error);
    // A rename cannot cross file systems. The copy is therefore made beside the target first, so
    // that the last rename stays within one file system and the target is never half written. The
    // source goes last, so a failed copy does not lose it.
    if (error == std::errc::cross_device_link) {
        const Path nearby = Path(*to) += ".new";
        fs::copy_file(source, nearby, fs::copy_options::overwrite_existing);
        fs::rename(nearby, *to);
        fs::remove(source);
    } else if (error) {
        throw fs::filesystem_error("cannot move", source, *to, error);
    }
}

std::string GetFileMD5(const Path& file) {
    FileStream stream(file, FileStream::Mode::Read);
    std::vector<char> buffer(65536);
    Md5 md5;
    for (std::int64_t offset = 0;; offset += std::ssize(buffer)) {
        const ByteView bytes = stream.Read(offset, buffer);
        md5.Add(bytes);
        // A short block marks the end. A file of exactly 65536 bytes takes a second read, which
        // adds nothing.
        if (bytes.size() < buffer.size()) return md5.Finish();
    }
}

}  // namespace volleyn::FileUtils

#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "platform/storage/FileStream.h"

namespace volleyn {

/// A text file of fixed capacity that is written as a ring: new items overwrite the oldest, and an end block marks
/// the newest. Errors of the disk become warnings. For the main thread only.
class RecyclerFile {
public:
    static constexpr int DEFAULT_CAPACITY = 262144;

    static std::filesystem::path SaveDirectory();
    /// The one object of this name. Nothing is opened before the first write.
    static std::shared_ptr<RecyclerFile> GetFile(const std::string& fileName, int capacity = DEFAULT_CAPACITY);
    static void DeleteFile(const std::string& fileName);

    RecyclerFile(std::string fileName, int capacity);
    virtual ~RecyclerFile() = default;

    const std::string& FileName() const { return mFileName; }

    /// Writes one item: the values, joined by spaces.
    template <class... Values>
    void Write(const Values&... values) {
        WriteInternal(Compose({}, values...));
    }

    /// Oldest first.
    std::vector<std::string> ReadAllItems();
    void Close();

protected:
    static std::shared_ptr<RecyclerFile> Find(const std::string& fileName);
    static void Register(std::shared_ptr<RecyclerFile> file);

    /// The prefix and then the values joined by spaces, in a text that the next call reuses.
    template <class... Values>
    std::string& Compose(std::string_view prefix, const Values&... values) {
        mSB = prefix;
        [[maybe_unused]] std::string_view separator;
        ((fmt::format_to(std::back_inserter(mSB), "{}{}", separator, values), separator = " "), ...);
        return mSB;
    }

    void WriteInternal(std::string_view text);

    bool mLogWhenOpen = false;

private:
    void OpenFileStream();
    void CloseFileStream();
    void WriteItem(std::string_view text);
    void BlankBrokenItem(std::int64_t from);
    /// The offset of the first match, or else the file's length.
    std::int64_t FindBytes(std::string_view pattern, std::int64_t from, std::span<char> window);

    std::string mFileName;
    int mCapacity;
    bool mClosed = false;
    std::optional<FileStream> mFileStream;
    std::int64_t mPosition = 0;
    std::int64_t mFileSize = 0;
    std::string mSB;
};

}  // namespace volleyn

#include "core/logging/RecyclerFile.h"

#include <algorithm>
#include <array>
#include <map>
#include <system_error>

#include "core/time/TimeUtils.h"
#include "core/util/FileUtils.h"
#include "core/util/StringUtils.h"
#include "platform/base/Console.h"
#include "platform/base/Static.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

constexpr std::string_view ITEM_END = " \t\n";
constexpr std::string_view LOG_END =
    "\n\n\n\n\n\n\n\n"
    "######################## LOG END ########################"
    "\n\n\n\n\n\n\n\n";
/// The marker line with its line feed.
constexpr std::string_view LOG_END_PATTERN = LOG_END.substr(8, 58);
constexpr std::string_view LOG_END_SHORT = "#### LOG END ####";
constexpr std::size_t BUFFER_SIZE = 1024;

Static<std::map<std::string, std::shared_ptr<RecyclerFile>>> sFiles;
Static<std::vector<char>> sLargeBuffer{[] { return std::vector<char>(65536); }};

}  // namespace

std::filesystem::path RecyclerFile::SaveDirectory() {
    return PersistentDataFolder() / "Log";
}

std::shared_ptr<RecyclerFile> RecyclerFile::GetFile(const std::string& fileName, int capacity) {
    if (!Find(fileName)) Register(std::make_shared<RecyclerFile>(fileName, capacity));
    return Find(fileName);
}

void RecyclerFile::DeleteFile(const std::string& fileName) {
    const std::filesystem::path path = SaveDirectory() / fileName;
    if (const auto file = Find(fileName)) file->Close();
    FileUtils::DeleteFile(path);
}

std::shared_ptr<RecyclerFile> RecyclerFile::Find(const std::string& fileName) {
    const auto found = sFiles->find(fileName);
    return found == sFiles->end() ? nullptr : found->second;
}

void RecyclerFile::Register(std::shared_ptr<RecyclerFile> file) {
    sFiles->emplace(file->mFileName, file);
}

RecyclerFile::RecyclerFile(std::string fileName, int capacity)
    : mFileName(std::move(fileName)), mCapacity(std::max(capacity, 1)) {}

void RecyclerFile::Close() {
    if (std::exchange(mClosed, true)) return;
    CloseFileStream();
    std::erase_if(sFiles.Value(), [this](const auto& entry) { return entry.second.get() == this; });
}

void RecyclerFile::WriteInternal(std::string_view text) {
    try {
        if (!mFileStream) OpenFileStream();
        WriteItem(text);
    } catch (const std::system_error& error) {
        Console::Warning("{}", error.what());
        CloseFileStream();
    }
}

void RecyclerFile::OpenFileStream() {
    mFileStream.emplace(SaveDirectory() / mFileName, FileStream::Mode::Update);
    mFileSize = mFileStream->Size();
    mPosition = FindBytes(LOG_END_PATTERN, 0, sLargeBuffer.Value());
    if (mLogWhenOpen) WriteItem(fmt::format("\n\n[{}] Log Open.\n\n", TimeUtils::Format(Time().LocalNow())));
}

// Every item has been flushed, so there is nothing left that could fail.
void RecyclerFile::CloseFileStream() {
    mFileStream.reset();
}

void RecyclerFile::WriteItem(std::string_view text) {
    for (const std::string_view part : {text, ITEM_END}) {
        mFileStream->Write(mPosition, part);
        mPosition += std::ssize(part);
    }
    std::int64_t written = mPosition;
    if (written + std::ssize(LOG_END) < mFileSize) {
        mFileStream->Write(written, LOG_END);
        written += std::ssize(LOG_END);
    }
    if (written < mFileSize) {
        BlankBrokenItem(written);
    } else {
        mFileSize = written;
        if (written >= mCapacity) mPosition = 0;
    }
    mFileStream->Flush();
}

void RecyclerFile::BlankBrokenItem(std::int64_t from) {
    std::array<char, BUFFER_SIZE> buffer;
    const std::int64_t end = FindBytes(ITEM_END, from, buffer);
    buffer.fill(' ');
    for (; from < end; from += std::ssize(buffer)) {
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(end - from, std::ssize(buffer)));
        mFileStream->Write(from, {buffer.data(), count});
    }
}

std::int64_t RecyclerFile::FindBytes(std::string_view pattern, std::int64_t from, std::span<char> window) {
    for (;; from += std::ssize(window) - std::ssize(pattern) + 1) {
        const std::string_view bytes = mFileStream->Read(from, window);
        const std::size_t match = bytes.find(pattern);
        if (match != bytes.npos) return from + static_cast<std::int64_t>(match);
        if (bytes.size() < window.size()) return from + std::ssize(bytes);
    }
}

std::vector<std::string> RecyclerFile::ReadAllItems() {
    CloseFileStream();
    const std::string text = ReadFile(SaveDirectory() / mFileName).value_or("");
    std::vector<std::string> items;
    std::ptrdiff_t newestCount = 0;
    for (const std::string_view piece : StringUtils::Split(text, ITEM_END)) {
        if (piece.find(LOG_END_SHORT) != piece.npos) {
            newestCount = std::ssize(items);
        } else if (const std::string_view item = StringUtils::Trim(piece); !item.empty()) {
            items.emplace_back(item);
        }
    }
    std::ranges::rotate(items, items.begin() + newestCount);
    return items;
}

}  // namespace volleyn

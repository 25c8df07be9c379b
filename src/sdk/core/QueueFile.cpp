/*
 * Keeps the posting queue on disk as numbered lines and reads it back after a restart. Recover
 * drops confirmed and damaged lines and rewrites the file with the rest; later writes go to the
 * end at a tracked offset. Text that could not be written stays in memory and goes out ahead of
 * the next lines, which keeps the order. Recover must precede other writes, because the first
 * write of a run replaces the file.
 */
#include "sdk/core/QueueFile.h"

#include <algorithm>
#include <system_error>

#include "core/crypto/Cipher.h"
#include "core/util/StringUtils.h"
#include "platform/base/Console.h"
#include "platform/storage/Files.h"

namespace volleyn::GameSdk {
namespace {

constexpr std::size_t kDesBlockSize = 8;
/// A higher number can only be damage, and would leave no room to count on.
constexpr int kMaxLineNumber = 2'000'000'000;

int ParseLineNumber(std::string_view text) {
    // Numbers start at 1, so 0 stands for an unreadable one, and HandleDataLine leaves such a line
    // out like a confirmed one.
    const int number = StringUtils::Parse<int>(text).value_or(0);
    return number <= kMaxLineNumber ? number : 0;
}

bool IsWholeCipherText(std::string_view base64) {
    try {
        const std::size_t size = Cipher::BytesFromBase64String(base64).size();
        // DES output comes in whole blocks of 8 bytes: 16 bytes pass, while 13 show that the text
        // was cut.
        return size > 0 && size % kDesBlockSize == 0;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

/// `line` includes its line feed, if it has one.
void HandleDataLine(std::string_view line, int postedCount, Backlog& backlog) {
    // The number holds no ">", so the first one is the separator and later ones belong to the
    // payload.
    const std::size_t separator = line.find('>');
    if (separator == line.npos) return;
    const int number = ParseLineNumber(line.substr(0, separator));
    // Comes before the checks below, so that the number of a dropped line is not given out again.
    backlog.highestNumber = std::max(backlog.highestNumber, number);
    if (number <= postedCount) return;

    const std::string_view payload = StringUtils::Trim(line.substr(separator + 1));
    // Without its line feed a line was cut short, even if the payload happens to look complete.
    if (line.ends_with('\n') && (payload.ends_with(']') || IsWholeCipherText(payload))) {
        backlog.lines.push_back({number, std::string(payload)});
    } else {
        backlog.brokenLines.emplace_back(StringUtils::Trim(line));
    }
}

}  // namespace

std::string QueueLine::Text() const {
    return fmt::format("{}>{}\n", number, payload);
}

Backlog Backlog::Parse(ByteView bytes, int postedCount) {
    Backlog backlog;
    while (!bytes.empty()) {
        // A last line without a feed is taken whole: "ab\ncd" gives lengths 3 and 2.
        const std::size_t length = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
        HandleDataLine(bytes.substr(0, length), postedCount, backlog);
        bytes.remove_prefix(length);
    }
    return backlog;
}

Backlog QueueFile::Recover(int postedCount) {
    const auto bytes = ReadFile(mFilePath);
    if (!bytes) return {};
    Backlog backlog = Backlog::Parse(*bytes, postedCount);
    std::string survivors;
    for (const QueueLine& line : backlog.lines) survivors += line.Text();
    // As the run's first write this replaces the file atomically, so a kill does not leave half a
    // backlog.
    WriteLines(survivors);
    return backlog;
}

void QueueFile::WriteLines(std::string_view lines) {
    unwritten += lines;
    try {
        WriteUnwritten();
        // Moves only after a successful write, so a failed one is repeated from the same offset.
        writtenSize = writtenSize.value_or(0) + std::ssize(unwritten);
        unwritten = std::string();
    } catch (const std::system_error& error) {
        Console::Warning("PostScheduler.WriteLines: {}", error.what());
        mFileStream.reset();
    }
}

// A second try starts where the first did, so it covers whatever torn line that one has left.
void QueueFile::WriteUnwritten() {
    if (!writtenSize) return WriteFileAtomically(mFilePath, unwritten);
    if (!mFileStream) mFileStream.emplace(mFilePath, FileStream::Mode::Update);
    mFileStream->Write(*writtenSize, unwritten);
    mFileStream->Flush();
}

}  // namespace volleyn::GameSdk

#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Bytes.h"
#include "platform/storage/FileStream.h"

namespace volleyn::GameSdk {

/// A payload with its place among all that this device has ever scheduled, counted from 1.
struct QueueLine {
    /// The number, ">", the payload and a line feed.
    std::string Text() const;

    int number;
    std::string payload;

    friend bool operator==(const QueueLine&, const QueueLine&) = default;
};

/// What earlier runs have left to be posted.
struct Backlog {
    /// Reads the bytes of a queue file. The lines numbered up to `postedCount` have been confirmed and are left out.
    static Backlog Parse(ByteView bytes, int postedCount);

    std::deque<QueueLine> lines;
    /// Those that were cut short.
    std::vector<std::string> brokenLines;
    /// Of all the lines, also the confirmed and the broken.
    int highestNumber = 0;
};

/// The posting queue's file. Its operations block, and one thread at a time may use it.
class QueueFile {
public:
    explicit QueueFile(std::filesystem::path path) : mFilePath(std::move(path)) {}

    /// Reads the file and leaves only the backlog in it.
    Backlog Recover(int postedCount);
    /// Lines that cannot be written are reported, and tried again with the next.
    void WriteLines(std::string_view lines);

private:
    void WriteUnwritten();

    std::filesystem::path mFilePath;
    std::optional<FileStream> mFileStream;
    std::string unwritten;
    /// Absent until this run has replaced the file.
    std::optional<std::int64_t> writtenSize;
};

}  // namespace volleyn::GameSdk

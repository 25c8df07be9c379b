#pragma once

#include <span>
#include <vector>

#include "core/records/ByteFileRecorder.h"

namespace volleyn {

/// A file of integers, back to back and little-endian: unsigned ones of one or two bytes, or signed ones of four.
/// Errors of the disk become warnings.
class IntegerFileRecorder {
public:
    IntegerFileRecorder(std::filesystem::path folder, int bytesPerItem);

    void SetFileName(std::string fileName);

    /// Empty for a file that is missing or that ends within an integer.
    std::vector<std::int32_t> Read();
    void Append(std::span<const std::int32_t> values);
    /// Appends the values from `start` up to, but not including, `end`.
    void Append(std::span<const std::int32_t> values, std::size_t start, std::size_t end);
    /// Deletes the file.
    void ClearRecord();
    void CloseFileStream() { mRecorder.reset(); }

private:
    std::filesystem::path mPath;
    std::string mFileName;
    std::size_t mBytesPerItem;
    std::optional<ByteFileRecorder> mRecorder;
};

}  // namespace volleyn

#include "core/records/IntegerFileRecorder.h"

#include "core/records/ByteUtil.h"
#include "core/util/FileUtils.h"
#include "platform/base/Console.h"
#include "platform/storage/Files.h"

namespace volleyn {

IntegerFileRecorder::IntegerFileRecorder(std::filesystem::path folder, int bytesPerItem)
    : mPath(std::move(folder)), mBytesPerItem(bytesPerItem) {
    if (bytesPerItem != 1 && bytesPerItem != 2 && bytesPerItem != 4) {
        throw std::invalid_argument(fmt::format("bytesPerItem={} should be 1 or 2, 4.", bytesPerItem));
    }
}

void IntegerFileRecorder::SetFileName(std::string fileName) {
    CloseFileStream();
    mFileName = std::move(fileName);
}

std::vector<std::int32_t> IntegerFileRecorder::Read() {
    const std::filesystem::path file = mPath / mFileName;
    if (!FileUtils::IsFile(file)) return {};
    CloseFileStream();
    const std::optional<Bytes> bytes = ReadFile(file);
    if (!bytes || bytes->size() % mBytesPerItem != 0) {
        Console::Warning("cannot read {} as integers of {} bytes", file.string(), mBytesPerItem);
        return {};
    }
    std::vector<std::int32_t> values(bytes->size() / mBytesPerItem);
    std::size_t index = 0;
    for (std::int32_t& value : values) {
        value = static_cast<std::int32_t>(ByteUtil::GetUnsigned(*bytes, index, mBytesPerItem));
    }
    return values;
}

void IntegerFileRecorder::Append(std::span<const std::int32_t> values) {
    Bytes bytes(values.size() * mBytesPerItem, '\0');
    std::size_t index = 0;
    for (const std::int32_t value : values) ByteUtil::PutUnsigned(bytes, index, value, mBytesPerItem);

    if (!mRecorder) mRecorder.emplace(mPath, mFileName);
    std::int64_t atTheEnd = -1;
    mRecorder->Write(bytes, atTheEnd, true);
}

void IntegerFileRecorder::Append(std::span<const std::int32_t> values, std::size_t start, std::size_t end) {
    if (start > end || end > values.size()) throw std::out_of_range("the range to append is not within the list");
    Append(values.subspan(start, end - start));
}

void IntegerFileRecorder::ClearRecord() {
    CloseFileStream();
    FileUtils::DeleteFile(mPath / mFileName);
}

}  // namespace volleyn

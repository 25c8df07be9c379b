#include "core/records/RecordTable.h"

#include "core/records/ByteUtil.h"
#include "core/util/FileUtils.h"
#include "platform/base/Console.h"
#include "platform/base/Static.h"
#include "platform/base/TypeName.h"
#include "platform/storage/Files.h"

namespace volleyn {
namespace {

constexpr std::string_view VERSION_STRING = "version:";
constexpr std::string_view HEAD_SIZE_STRING = "head_sz:";
constexpr std::string_view ITEM_SIZE_STRING = "item_sz:";
constexpr std::size_t READ_BUFFER_CAPACITY = 65536;

Static<Bytes> sReadBuffer{[] { return Bytes(READ_BUFFER_CAPACITY, '\0'); }};

std::string KindOf(const RecordItem& record) {
    return TypeName(typeid(record));
}

}  // namespace

std::filesystem::path RecordTable::SaveDirectory() {
    return PersistentDataFolder() / "Records";
}

RecordTable::RecordTable(std::string fileName, Factory makeRecord, bool logsReads)
    : mFileName(std::move(fileName)),
      mMakeRecord(makeRecord),
      mSample(makeRecord()),
      mVersion(mSample->GetVersion()),
      mHeadSize(mSample->GetHeadSize()),
      mItemSize(mSample->GetItemSize()),
      mLogName(fmt::format("RecordFile(fileName={} type={} intId={})", mFileName, KindOf(*mSample),
                           mSample->IsIntId() ? "True" : "False")),
      mRecorder(SaveDirectory(), mFileName) {
    if (mHeadSize < RecordItem::HEAD_SIZE_MIN) {
        throw std::logic_error(
            fmt::format("{} headSize={} is smaller than {}", mLogName, mHeadSize, RecordItem::HEAD_SIZE_MIN));
    }
    ReadHeader();
    ReadRecords(logsReads);
    mRecorder.CloseFileStream();
    if (logsReads) Console::Info("{} read item count: {}", mLogName, mRecords.size());
}

// A file that ends within the header's fields holds no record, so nothing is lost in starting it again.
void RecordTable::ReadHeader() {
    std::int64_t position = 0;
    if (mRecorder.Read(sReadBuffer, RecordItem::HEAD_SIZE_MIN, position) < RecordItem::HEAD_SIZE_MIN) {
        return WriteHeader();
    }
    std::size_t index = VERSION_STRING.size();
    if (ByteUtil::GetInt(sReadBuffer.Value(), index) < mVersion) {
        throw std::runtime_error("Update version is not implemented. Could clear app datas.");
    }
}

void RecordTable::WriteHeader() {
    std::size_t index = 0;
    const auto putField = [&](std::string_view label, auto value) {
        ByteUtil::PutString(mWriteBuffer, index, label, label.size(), true);
        ByteUtil::PutInt(mWriteBuffer, index, static_cast<std::int32_t>(value));
    };
    putField(VERSION_STRING, mVersion);
    putField(HEAD_SIZE_STRING, mHeadSize);
    putField(ITEM_SIZE_STRING, mItemSize);
    ByteUtil::PutZeros(mWriteBuffer, index, mHeadSize);

    std::int64_t start = 0;
    mRecorder.CloseFileStream();
    mRecorder.Write(mWriteBuffer, start, true);
}

void RecordTable::ReadRecords(bool logsReads) {
    Bytes& buffer = sReadBuffer;
    if (buffer.size() < mItemSize) buffer.resize(mItemSize);
    mEnd = static_cast<std::int64_t>(mHeadSize);
    for (;;) {
        std::int64_t chunkEnd = mEnd;
        const std::size_t count = mRecorder.Read(buffer, buffer.size(), chunkEnd);
        if (count < mItemSize) {
            if (count > 0) Console::Warning("{} is incorrect! total={} curIndex={}", mLogName, chunkEnd, mEnd);
            return;
        }
        for (std::size_t at = 0; count - at >= mItemSize;
             at += mItemSize, mEnd += static_cast<std::int64_t>(mItemSize)) {
            const RecordItem& record = ReadRecord(ByteView(buffer).substr(at), mEnd);
            if (logsReads) Console::Info("RecordFile read {}: {}", mFileName, record.ToString());
        }
    }
}

RecordItem& RecordTable::ReadRecord(ByteView bytes, std::int64_t position) {
    std::unique_ptr<RecordItem> record = mMakeRecord();
    std::size_t index = 0;
    record->position = position;
    record->FromData(bytes, index);
    CheckSize(index);
    return Add(std::move(record));
}

RecordItem& RecordTable::Add(std::unique_ptr<RecordItem> record) {
    if (!mRecordsById.emplace(IdOf(*record), record.get()).second) {
        throw std::runtime_error(fmt::format("{} contains duplicate items: id={}", mLogName, IdOf(*record)));
    }
    return *mRecords.emplace_back(std::move(record));
}

RecordItem& RecordTable::Obtain(int id) {
    CheckClosed();
    if (!mSample->IsIntId()) throw std::logic_error(mLogName + " use stringId.");
    if (const auto known = mRecordsById.find(std::to_string(id)); known != mRecordsById.end()) return *known->second;
    std::unique_ptr<RecordItem> record = mMakeRecord();
    record->SetIntId(id);
    return Add(std::move(record));
}

RecordItem& RecordTable::Obtain(const std::string& id) {
    CheckClosed();
    if (mSample->IsIntId()) throw std::logic_error(mLogName + " use intId.");
    if (const auto known = mRecordsById.find(id); known != mRecordsById.end()) return *known->second;
    std::unique_ptr<RecordItem> record = mMakeRecord();
    record->SetStringId(id);
    return Add(std::move(record));
}

const std::vector<std::unique_ptr<RecordItem>>& RecordTable::Records() const {
    CheckClosed();
    return mRecords;
}

void RecordTable::SaveRecord(RecordItem& record, bool flush) {
    CheckClosed();
    const auto known = mRecordsById.find(IdOf(record));
    if (known == mRecordsById.end() || known->second != &record) {
        throw std::logic_error(fmt::format("This item is not created by {} id={}", mLogName, IdOf(record)));
    }
    std::size_t index = 0;
    mWriteBuffer.assign(mItemSize, '\0');
    record.ToData(mWriteBuffer, index);
    CheckSize(index);

    std::int64_t position = record.position < 0 ? mEnd : record.position;
    if (!mRecorder.Write(mWriteBuffer, position, flush)) return;
    record.position = position;
    mEnd = std::max<std::int64_t>(mEnd, position + std::ssize(mWriteBuffer));
}

void RecordTable::Flush() {
    CheckClosed();
    mRecorder.Flush();
}

void RecordTable::BackupFile(const std::string& backupFileName) {
    if (backupFileName == mFileName) throw std::invalid_argument("Same file name: " + mFileName);
    Flush();
    FileUtils::CopyFileChecked(SaveDirectory() / mFileName, SaveDirectory() / backupFileName, true);
}

void RecordTable::Close() {
    CheckClosed();
    mRecorder.CloseFileStream();
    mClosed = true;
}

void RecordTable::CheckClosed() const {
    if (mClosed) throw std::logic_error("This file is closed: " + mFileName);
}

void RecordTable::CheckSize(std::size_t used) const {
    if (used <= mItemSize) return;
    throw std::logic_error(
        fmt::format("{} is incorrect! ItemSize={} index={} type={}", mLogName, mItemSize, used, KindOf(*mSample)));
}

}  // namespace volleyn

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/records/ByteFileRecorder.h"
#include "core/records/RecordItem.h"

namespace volleyn {

/// The work of a RecordFile that is the same for every kind of record: the file's format and the table by id.
class RecordTable {
public:
    static std::filesystem::path SaveDirectory();

    const std::string& FileName() const { return mFileName; }

    /// Rewrites the record in place, or appends it. Throws for one that is not from this file.
    void SaveRecord(RecordItem& record, bool flush = true);
    void Flush();
    /// Copies the file to another name in its folder.
    void BackupFile(const std::string& backupFileName);

protected:
    using Factory = std::unique_ptr<RecordItem> (*)();

    /// Reads the whole file, or makes it. Throws when it is of an older version or holds an id twice.
    RecordTable(std::string fileName, Factory makeRecord, bool logsReads);
    ~RecordTable() = default;

    RecordItem& Obtain(int id);
    RecordItem& Obtain(const std::string& id);
    /// In the order in which they were read or made.
    const std::vector<std::unique_ptr<RecordItem>>& Records() const;

    bool IsClosed() const { return mClosed; }
    void Close();

private:
    void CheckClosed() const;
    void CheckSize(std::size_t used) const;
    RecordItem& Add(std::unique_ptr<RecordItem> record);

    void ReadHeader();
    void WriteHeader();
    void ReadRecords(bool logsReads);
    RecordItem& ReadRecord(ByteView bytes, std::int64_t position);

    std::string mFileName;
    Factory mMakeRecord;
    /// Answers for the kind of record.
    std::unique_ptr<const RecordItem> mSample;
    int mVersion;
    std::size_t mHeadSize;
    std::size_t mItemSize;
    std::string mLogName;
    ByteFileRecorder mRecorder;
    Bytes mWriteBuffer;
    /// Where the next new record goes: the end of the last whole one.
    std::int64_t mEnd = 0;
    bool mClosed = false;

    std::vector<std::unique_ptr<RecordItem>> mRecords;
    std::map<std::string, RecordItem*> mRecordsById;
};

}  // namespace volleyn

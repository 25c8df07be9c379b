#pragma once

#include <concepts>
#include <ranges>
#include <span>

#include "core/events/EventDispatcher.h"
#include "core/records/RecordTable.h"
#include "core/util/FileUtils.h"

namespace volleyn {

/// A file of records of one kind and size, each found by its id and rewritten in place. The records live in memory,
/// and only saving one writes it. Misuse throws; errors of the disk become warnings. For the main thread only.
template <std::derived_from<RecordItem> T>
class RecordFile final : public RecordTable {
public:
    static inline Static<bool> sDbg;

    /// The one open file of this name.
    static std::shared_ptr<RecordFile> GetFile(const std::string& fileName) {
        if (!sFiles->contains(fileName)) sFiles->emplace(fileName, std::make_shared<RecordFile>(fileName));
        return sFiles->at(fileName);
    }

    static void DeleteFile(const std::string& fileName) {
        const std::filesystem::path path = SaveDirectory() / fileName;
        if (sFiles->contains(fileName)) GetFile(fileName)->CloseFile(false);
        FileUtils::DeleteFile(path);
    }

    explicit RecordFile(std::string fileName)
        : RecordTable(
              std::move(fileName), []() -> std::unique_ptr<RecordItem> { return std::make_unique<T>(); },
              sDbg.Value()) {}

    // The record of this id: a new one, not yet written, when there is none.
    T& GetRecord(int id) { return static_cast<T&>(Obtain(id)); }
    T& GetRecord(const std::string& id) { return static_cast<T&>(Obtain(id)); }

    /// A view of pointers.
    auto GetAllRecords() const {
        return Records() | std::views::transform([](const auto& record) { return static_cast<T*>(record.get()); });
    }
    std::vector<T*> GetAllRecordsList() const {
        const auto records = GetAllRecords();
        return {records.begin(), records.end()};
    }

    using RecordTable::SaveRecord;
    void SaveRecord(std::span<T* const> records) {
        for (T* record : records) SaveRecord(*record, false);
        Flush();
    }

    /// This object is of no use afterwards, and GetFile opens a new one.
    void CloseFile(bool forceSaveAllRecords) {
        if (forceSaveAllRecords) SaveRecord(GetAllRecordsList());
        Close();
        EventDispatcher<>::RemoveOnClear({this, &RecordFile::OnClear});
        std::erase_if(sFiles.Value(), [this](const auto& entry) { return entry.second.get() == this; });
    }

    /// To be given to EventDispatcher::AddOnClear by whoever wants the file closed at shut-down.
    void OnClear() {
        if (!IsClosed()) CloseFile(forceSaveAllRecordsOnClear);
    }

    bool forceSaveAllRecordsOnClear = false;

private:
    static inline Static<std::map<std::string, std::shared_ptr<RecordFile>>> sFiles;
};

}  // namespace volleyn

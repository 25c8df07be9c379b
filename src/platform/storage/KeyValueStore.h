#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace volleyn {

/// Integers, floats and texts that last from one run to the next. All of it is read into memory at the start, and the
/// changes of one frame reach the file together or not at all. For the main thread only.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// A damaged file is moved aside, with a message, and the store starts empty. Throws FatalError when the file
    /// cannot be opened at all.
    explicit KeyValueStore(const std::filesystem::path& file);
    ~KeyValueStore();

    // A key that is absent, or that holds a value of another kind, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    const Value* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Has this frame's commit wait for the disk, so that it survives a power cut as well as a kill.
    void Save() { syncRequested = true; }
    /// Called by the Application at the end of every frame. Changes that cannot be written are tried again.
    void Commit();

private:
    class Database;

    void Open(const std::filesystem::path& file);
    void Set(std::string_view key, Value value);

    std::unique_ptr<Database> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> changedKeys;
    bool syncRequested = false;
    bool failing = false;
};

/// The running Application's store.
KeyValueStore& Store();

}  // namespace volleyn

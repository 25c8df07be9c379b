/*
 * Keeps the whole store in memory and saves changes to an SQLite table in batches. Getters read
 * only the map; Set and the deletes alter it and note the key, and Commit writes the noted keys in
 * one transaction. A key stays noted until a commit succeeds, so a failed save is tried again by
 * the next Commit. At opening, a damaged file is moved aside and an empty store takes its place.
 */
#include "platform/storage/KeyValueStore.h"

#include <utility>

#include <sqlite3.h>

#include "platform/base/Console.h"

namespace volleyn {
namespace {

namespace fs = std::filesystem;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const char* message) : std::runtime_error(message), code(code) {}

    // SQLITE_ERROR is the general code, given for instance when the store table lacks the expected
    // columns. Other codes, such as a busy or unopenable file, say nothing against the contents,
    // so the file is left where it is.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

struct Release {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using Statement = std::unique_ptr<sqlite3_stmt, Release>;

std::string TextAt(const Statement& row, int column) {
    // The text must be fetched before its length, since fetching may convert the value. The
    // explicit length keeps zero bytes inside the text, and a null pointer becomes an empty
    // string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

KeyValueStore::Value ValueAt(const Statement& row, int column) {
    // The value column has no declared type, so SQLite keeps each value in the class it was bound
    // with, and a float of 2 comes back as a float.
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
        default: return TextAt(row, column);
    }
}

void Bind(const Statement& statement, int index, int value) {
    sqlite3_bind_int(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, float value) {
    sqlite3_bind_double(statement.get(), index, value);
}

void Bind(const Statement& statement, int index, const std::string& value) {
    // SQLITE_STATIC makes no copy, so the string must stay in place until the statement has been
    // stepped, as it does within Write.
    sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// Answers the file's new name, which no earlier casualty has.
fs::path MoveAside(const fs::path& file) {
    fs::path aside = fs::path(file) += ".damaged";
    // The first is named ".damaged", the next ".damaged-2", then ".damaged-3".
    for (int number = 2; fs::exists(aside); ++number) aside = fs::path(file) += fmt::format(".damaged-{}", number);
    // The write-ahead log and its index belong to the old database and must not be left beside the
    // new one. Either may be absent, so errors are ignored.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code absent;
        fs::rename(fs::path(file) += suffix, fs::path(aside) += suffix, absent);
    }
    return aside;
}

}  // namespace

class KeyValueStore::Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails. Owning it before the
        // check gets it closed, and lets Check read its message.
        connection.reset(opened);
        Check(result);
        // With a write-ahead log, a commit that does not wait for the disk still survives the death of the process.
        Run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        // Stops at the first problem; a sound file gives the single row "ok".
        const Statement verdict = Prepare("PRAGMA quick_check(1)");
        if (!Step(verdict) || TextAt(verdict, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "it fails its check");
        put = Prepare("REPLACE INTO store VALUES (?, ?)");
        erase = Prepare("DELETE FROM store WHERE key = ?");
    }

    auto ReadAll() {
        decltype(values) all;
        for (const Statement row = Prepare("SELECT key, value FROM store"); Step(row);) {
            all.emplace(TextAt(row, 0), ValueAt(row, 1));
        }
        return all;
    }

    /// A null value deletes the key.
    void Write(const std::string& key, const Value* value) {
        const Statement& statement = value ? put : erase;
        // A statement that has been stepped takes new bindings only after a reset.
        sqlite3_reset(statement.get());
        Bind(statement, 1, key);
        // The held type picks the Bind overload. The delete statement has no second parameter.
        if (value) std::visit([&](const auto& held) { Bind(statement, 2, held); }, *value);
        Step(statement);
    }

    void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }
    // Unchecked, since there may be no open transaction: BEGIN itself may have failed, or SQLite
    // may have rolled back already.
    void RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    int Check(int result) {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        // The exception copies the message, so it outlives the connection that is closed when the
        // constructor fails.
        throw DatabaseError(result, sqlite3_errmsg(connection.get()));
    }

    // Declared before the statements and so destroyed after them: sqlite3_close refuses while any
    // is left unfinalized.
    std::unique_ptr<sqlite3, Release> connection;
    Statement put;
    Statement erase;
};

KeyValueStore::KeyValueStore(const fs::path& file) try {
    try {
        Open(file);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        // Set only if reading the rows failed; the connection must then let go of the files before
        // they are renamed.
        database.reset();
        Console::Warning("the saved game is damaged ({}); it is kept as {} and the game starts afresh", error.what(),
                         MoveAside(file).string());
        // A second failure is not retried: it reaches the outer handler and becomes a FatalError.
        Open(file);
    }
} catch (const DatabaseError& error) {
    throw FatalError(fmt::format("cannot open {}: {}", file.string(), error.what()));
}

KeyValueStore::~KeyValueStore() {
    // Saves what has changed since the last commit, while the database is still open.
    Commit();
}

void KeyValueStore::Open(const fs::path& file) {
    database = std::make_unique<Database>(file);
    values = database->ReadAll();
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    // get_if accepts a null pointer, so an absent key and a value of another type both give the
    // fallback: a stored float 5 is not read as an int.
    const auto* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = std::get_if<float>(Find(key));
    return value ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    // Nothing is noted for an equal value. The type counts too, so replacing int 1 with float 1 is
    // a change.
    if (const Value* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // Noted before the erase, since the key may point into the entry that goes.
    changedKeys.emplace(key);
    values.erase(found);
}

void KeyValueStore::DeleteAll() {
    // Commit will find these keys gone from the map and delete their rows.
    for (const auto& entry : values) changedKeys.insert(entry.first);
    values.clear();
}

void KeyValueStore::Commit() {
    try {
        if (!changedKeys.empty()) {
            database->Run("BEGIN");
            // Looked up only now, so a key set three times is written once, with its last value,
            // and a deleted one gives null.
            for (const std::string& key : changedKeys) database->Write(key, Find(key));
            database->Run("COMMIT");
            changedKeys.clear();
        }
        // Copies the log into the database file and waits for the disk, which the commits do not.
        // It must follow COMMIT, as a checkpoint cannot run inside a write transaction.
        if (std::exchange(syncRequested, false)) database->Run("PRAGMA wal_checkpoint(FULL)");
        failing = false;
    } catch (const DatabaseError& error) {
        database->RollBack();
        // Only the first of several failures in a row is reported; a success arms the report
        // again.
        if (!std::exchange(failing, true)) Console::Fault("cannot save the game: {}", error.what());
    }
}

}  // namespace volleyn

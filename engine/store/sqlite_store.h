#pragma once
// The store the game saves its progress in: an SQLite file (one table, WAL journal,
// synchronous=FULL). Every value is held in memory; writes are kept there until
// flush(), which commits them all in one transaction, so a crash at any instant
// leaves the last flushed state on disk.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/store.h"
#include "engine/store/stored_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public KeyValueStore {
public:
    // Never fails: a damaged file is moved aside (path + ".damaged-YYYYMMDD-HHMMSS") and
    // an empty store started; a file that cannot be used at all leaves a memory-only
    // store, so the game goes on. Both are logged as errors. A row this store cannot have
    // written (a wrong type, an int out of range, text that is not UTF-8) reads as missing,
    // with a warning; an empty file starts a new store, with a warning.
    static std::unique_ptr<SqliteStore> open(const std::string& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool hasKey(const std::string& key) const override;
    int getInt(const std::string& key, int def = 0) const override;
    float getFloat(const std::string& key, float def = 0.0f) const override;
    std::string getString(const std::string& key, const std::string& def = "") const override;

    void setInt(const std::string& key, int value) override;
    void setFloat(const std::string& key, float value) override;
    void setString(const std::string& key, const std::string& value) override;
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    // A failed commit is logged and its changes kept for the next flush. False then, and
    // always on a memory-only store.
    bool flush() override;

    std::map<std::string, Entry> entries() const override;

    const std::string& path() const { return path_; }
    // False when the file could not be used and nothing reaches the disk.
    bool persistent() const { return db_ != nullptr; }

private:
    enum class OpenResult { Ok, Damaged, Unusable };

    explicit SqliteStore(std::string path) : path_(std::move(path)) {}
    OpenResult tryOpen(std::string& why);
    OpenResult loadAll(std::string& why);
    void closeDb(bool checkpoint);
    bool commitPending(std::string& why);
    void put(const std::string& key, store_detail::Value v);
    const store_detail::Value* find(const std::string& key) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;

    std::map<std::string, store_detail::Value> values_;
    // Changes since the last flush: a value to write, or nullopt for a delete.
    std::map<std::string, std::optional<store_detail::Value>> pending_;
    bool pendingDeleteAll_ = false;
    bool flushFailing_ = false;
};

}  // namespace engine

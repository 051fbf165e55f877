/*
 * Serves a key-value store from memory and saves its changes to a single SQLite table in batches.
 * Opening checks the file, moves a damaged one aside and tries once more with a new one, then
 * loads each readable row into values_; the getters look only there. Setters and deletes change
 * values_ and record the same change in pending_, which flush writes as one transaction and clears
 * only after the commit. If the file can't be used, db_ stays null: the store goes on working in
 * memory, and flush returns false.
 */
#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/utf8.h"

namespace engine {

namespace fs = std::filesystem;
using store_detail::Value;

namespace {

// Row type codes in the file; the order of KeyValueStore::Type.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

// Each row fills at most the one value column that its type code selects and leaves the others
// NULL; commitPending writes this shape and readValue checks it.
constexpr const char* kCreateTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ival INTEGER, fval REAL, "
    "sval TEXT) WITHOUT ROWID";

bool isDamage(int rc) {
    // Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff is 11, SQLITE_CORRUPT. Without the mask such variants would not count as
    // damage.
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_FORMAT;
}

// Every row of one column of a query, as text.
int queryColumn(sqlite3* db, const char* sql, int col, std::vector<std::string>& out) {
    out.clear();
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    // A failed prepare leaves st null, so there is nothing to finalize on this path.
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, col);
        // A NULL column becomes an empty string, so the output keeps one element per row and two
        // columns queried separately stay aligned by index.
        out.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
    }
    sqlite3_finalize(st);
    // A finished query ends with SQLITE_DONE; it is mapped to SQLITE_OK so callers have one
    // success code to compare with.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// First column of the first row. A query without rows gives an empty string and still succeeds, so
// callers must check the text as well as the code.
int queryText(sqlite3* db, const char* sql, std::string& out) {
    std::vector<std::string> rows;
    int rc = queryColumn(db, sql, 0, rows);
    out = rows.empty() ? "" : rows.front();
    return rc;
}

bool taken(const std::string& p) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link also counts as taken and a
    // rename won't replace it.
    return fs::exists(fs::symlink_status(p, ec));
}

// Renames the database and its sidecars to a free ".damaged-<time>[-n]" name. Nothing
// is deleted; on a failure the file is put back as it was.
bool moveAside(const std::string& path, std::string& aside, std::string& error) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);
    // The first try has no number, the second ends in "-2", and so on up to "-999". The search
    // runs only while aside is empty, so the caller must pass it in empty.
    for (int n = 1; n < 1000 && aside.empty(); ++n) {
        std::string candidate = path + ".damaged-" + stamp + (n > 1 ? "-" + std::to_string(n) : "");
        bool free = !taken(candidate);
        // The sidecars will take the same base name, so a leftover "-wal" beside a candidate rules
        // it out too; otherwise the rename could overwrite it.
        for (const char* s : kSidecars) free = free && !taken(candidate + s);
        if (free) aside = candidate;
    }
    if (aside.empty()) {
        error = "no free name beside it";
        return false;
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = "cannot rename it: " + ec.message();
        return false;
    }
    // Remembers which sidecars have moved, so that a later failure can undo exactly those renames.
    std::vector<const char*> moved;
    for (const char* s : kSidecars) {
        if (!taken(path + s)) continue;
        fs::rename(path + s, aside + s, ec);
        if (ec) {
            error = "cannot rename " + path + s + ": " + ec.message();
            // The undo uses its own error code: the reason reported is the rename that failed
            // first, and trouble while putting files back does not replace it.
            std::error_code ignored;
            for (const char* m : moved) fs::rename(aside + m, path + m, ignored);
            fs::rename(aside, path, ignored);
            return false;
        }
        moved.push_back(s);
    }
    return true;
}

// Reads one row's value; false (with the reason) when the row is not one this store wrote.
bool readValue(sqlite3_stmt* st, Value& v, std::string& why) {
    // Column numbers here follow the SELECT in loadAll: 0 key, 1 type, 2 ival, 3 fval, 4 sval.
    // Changing that list means changing these.
    if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) {
        why = "its type is not a number";
        return false;
    }
    switch (sqlite3_column_int64(st, 1)) {
        case kTypeInt: {
            if (sqlite3_column_type(st, 2) != SQLITE_INTEGER) {
                why = "int without an integer value";
                return false;
            }
            sqlite3_int64 i = sqlite3_column_int64(st, 2);
            // SQLite integers have 64 bits. A stored 3000000000 would change its value in the cast
            // to a 32-bit int, so it is refused instead.
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
                why = "int " + std::to_string(i) + " is out of range";
                return false;
            }
            v = int(i);
            return true;
        }
        case kTypeFloat: {
            int t = sqlite3_column_type(st, 3);
            // SQLite keeps a NaN as NULL.
            if (t == SQLITE_NULL) {
                v = std::numeric_limits<float>::quiet_NaN();
                return true;
            }
            if (t != SQLITE_FLOAT && t != SQLITE_INTEGER) {
                why = "float without a number";
                return false;
            }
            double d = sqlite3_column_double(st, 3);
            // Only finite values are range-checked: 1e39 is refused because it exceeds the largest
            // float, while an infinity passes and is kept as one.
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
                char text[32];
                std::snprintf(text, sizeof text, "%g", d);
                why = std::string("float ") + text + " is out of range";
                return false;
            }
            v = float(d);
            return true;
        }
        case kTypeString: {
            if (sqlite3_column_type(st, 4) == SQLITE_NULL) {
                why = "string without text";
                return false;
            }
            const unsigned char* s = sqlite3_column_text(st, 4);
            // The byte count is asked for after the text, so it is the length of the UTF-8 form,
            // and text with embedded zero bytes keeps its full length.
            size_t n = size_t(sqlite3_column_bytes(st, 4));
            std::string text = s ? std::string(reinterpret_cast<const char*>(s), n) : std::string();
            // The game only writes UTF-8; anything else would break every place it is shown.
            if (!isUtf8(text)) {
                why = "its text is not UTF-8: \"" + escapeNonUtf8(text.substr(0, 40)) + "\"";
                return false;
            }
            v = std::move(text);
            return true;
        }
        default:
            why = "unknown type " + std::to_string(sqlite3_column_int64(st, 1));
            return false;
    }
}

}  // namespace

// Returns a store on every path, never null. A caller learns that nothing will be saved from the
// log and from flush returning false.
std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path) {
    std::unique_ptr<SqliteStore> s(new SqliteStore(path));
    const std::string memoryOnly = "; progress is kept in memory only and will not be saved";
    std::error_code ec;
    // A bare file name has an empty parent path, and then there is no folder to create.
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            Log::error("store: cannot create the folder " + folder.string() + " for " + path + " (" +
                       ec.message() + ")" + memoryOnly);
            return s;
        }
    }
    // SQLite takes an empty file for a new database, but a save that was cut short looks the same.
    const bool emptyFile = fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec;
    // Runs at most twice. Only damage on the first attempt reaches the end of the body; the second
    // attempt opens the name just freed and returns whatever the result.
    for (int attempt = 0;; ++attempt) {
        std::string why;
        OpenResult r = s->tryOpen(why);
        if (r == OpenResult::Ok) {
            if (emptyFile && attempt == 0 && s->values_.empty())
                Log::warning("store: " + path + " is an empty file (0 bytes); starting a new store in it");
            return s;
        }
        // Leave a damaged file exactly as found: no checkpoint into it on close.
        s->closeDb(false);
        // Loading may have failed halfway; the rows read so far are dropped so the store starts
        // empty rather than with part of the old data.
        s->values_.clear();
        // Unusable covers cases such as a locked or read-only file, where the contents may be
        // fine, so the file stays where it is.
        if (r == OpenResult::Unusable || attempt > 0) {
            Log::error("store: cannot open " + path + " (" + why + ")" + memoryOnly);
            return s;
        }
        std::string aside, moveError;
        if (!moveAside(path, aside, moveError)) {
            Log::error("store: " + path + " is damaged (" + why + ") and could not be moved aside (" +
                       moveError + ")" + memoryOnly);
            return s;
        }
        Log::error("store: " + path + " is damaged (" + why + "); moved it to " + aside +
                   " and started an empty store");
    }
}

// Goes from checks to changes: the file's integrity and schema are verified first, then the
// journal mode is set, the table created if needed, the statements prepared and the rows loaded.
// On failure it returns with db_ and some statements possibly still open, and the caller must run
// closeDb.
SqliteStore::OpenResult SqliteStore::tryOpen(std::string& why) {
    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed; it is null only when SQLite could not allocate one.
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return OpenResult::Unusable;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Wait up to half a second for another connection's lock before reporting busy.
    sqlite3_busy_timeout(db_, 500);
    // SQLite can fall back to read-only access when the file is write-protected, and the open
    // above then still succeeds. Refusing here shows the problem at start instead of at the first
    // flush.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "the file is read-only";
        return OpenResult::Unusable;
    }
    // Turns a result code into a reason and an outcome. It must be called before any other use of
    // db_, because sqlite3_errmsg describes the latest call. A busy or locked file comes out as
    // Unusable, so it is not moved aside.
    auto failed = [&](int code, const std::string& what) {
        why = what + ": " + sqlite3_errmsg(db_);
        if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
            why += "; another copy of the game may be using it";
        return isDamage(code) ? OpenResult::Damaged : OpenResult::Unusable;
    };

    // Held for the whole session: a second copy of the game must not write through its
    // own copy of the values. Set before the first read so no -shm file is used.
    std::string text;
    rc = queryText(db_, "PRAGMA locking_mode=EXCLUSIVE", text);
    if (rc != SQLITE_OK) return failed(rc, "setting the locking mode");

    // Checked before anything is written, so a damaged file is moved aside as found.
    rc = queryText(db_, "PRAGMA quick_check(1)", text);
    // Damage can show up in two ways: as an error code from the query, or as a normal row whose
    // text is something other than "ok".
    if (rc != SQLITE_OK) return failed(rc, "reading it");
    if (text != "ok") {
        std::replace(text.begin(), text.end(), '\n', ' ');
        why = "integrity check: " + text;
        return OpenResult::Damaged;
    }

    std::vector<std::string> rows;
    rc = queryColumn(db_, "SELECT type FROM sqlite_master WHERE name = 'kv'", 0, rows);
    if (rc != SQLITE_OK) return failed(rc, "reading its schema");
    bool fresh = false;
    // No kv entry means either a brand-new database, whose schema is empty, or a database that
    // belongs to something else. Only the first gets a table; the other is moved aside.
    if (rows.empty()) {
        rc = queryText(db_, "SELECT count(*) FROM sqlite_master", text);
        if (rc != SQLITE_OK) return failed(rc, "reading its schema");
        if (text != "0") {
            why = "it holds other tables but no kv table";
            return OpenResult::Damaged;
        }
        fresh = true;
    } else if (rows.front() != "table") {
        why = "its kv is a " + rows.front() + ", not a table";
        return OpenResult::Damaged;
    } else {
        // In table_info, column 1 is the name and column 5 the position in the primary key,
        // counted from 1, with 0 for columns outside it. Both lists have one element per table
        // column, in the same order.
        std::vector<std::string> names, pk;
        rc = queryColumn(db_, "PRAGMA table_info(kv)", 1, names);
        if (rc == SQLITE_OK) rc = queryColumn(db_, "PRAGMA table_info(kv)", 5, pk);
        if (rc != SQLITE_OK) return failed(rc, "reading its schema");
        for (const char* need : {"key", "type", "ival", "fval", "sval"}) {
            size_t i = 0;
            while (i < names.size() && names[i] != need) ++i;
            // Columns beyond the five needed ones are accepted.
            if (i == names.size()) {
                why = std::string("its kv table has no column ") + need;
                return OpenResult::Damaged;
            }
            // Saving relies on this key: REPLACE overwrites an existing row only when the new one
            // conflicts with it on a unique key.
            if (std::string(need) == "key" && pk[i] != "1") {
                why = "its kv table is not keyed by key";
                return OpenResult::Damaged;
            }
        }
    }

    // Small pages keep a one-key flush to about one kilobyte of log. Only a new file takes it.
    if (fresh) sqlite3_exec(db_, "PRAGMA page_size=1024", nullptr, nullptr, nullptr);
    rc = queryText(db_, "PRAGMA journal_mode=WAL", text);
    if (rc != SQLITE_OK) return failed(rc, "switching to WAL");
    if (text != "wal") Log::warning("store: " + path_ + " runs in journal mode " + text + ", not WAL");
    // In WAL mode FULL syncs the log at every commit: a flushed change survives power loss too.
    rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc, "setting synchronous");
    // A short log is checkpointed often but stays the same ~100 KB file, so commits overwrite
    // blocks already allocated instead of growing it; that keeps a flush close to a bare fsync.
    sqlite3_exec(db_, "PRAGMA wal_autocheckpoint=100", nullptr, nullptr, nullptr);
    if (fresh) {
        rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(rc, "creating the kv table");
    }

    // Pairs each statement member with its SQL. They are prepared once, after the table exists,
    // since preparing a statement against a missing table fails; closeDb finalizes the same six.
    struct {
        sqlite3_stmt** st;
        const char* sql;
    } statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&put_, "REPLACE INTO kv(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&delete_, "DELETE FROM kv WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM kv"},
    };
    for (auto& s : statements) {
        rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr);
        if (rc != SQLITE_OK) return failed(rc, std::string("preparing ") + s.sql);
    }
    return loadAll(why);
}

// A bad row is logged and skipped, so one damaged value doesn't cost the player the rest. Only an
// error from SQLite itself fails the load.
SqliteStore::OpenResult SqliteStore::loadAll(std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, ival, fval, sval FROM kv", -1, &st, nullptr);
    // The loop goes on only while rc is SQLITE_OK, so the body sets it back after each row. A
    // failed prepare skips the loop, and its code is handled below like a failed step.
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        std::string key(k ? reinterpret_cast<const char*>(k) : "", size_t(sqlite3_column_bytes(st, 0)));
        Value v;
        std::string bad;
        if (!isUtf8(key)) {
            Log::warning("store: " + path_ + ": a key that is not UTF-8 (\"" + escapeNonUtf8(key) +
                         "\"); treating its value as missing");
        } else if (readValue(st, v, bad)) {
            values_.insert_or_assign(std::move(key), std::move(v));
        } else {
            Log::warning("store: " + path_ + ": key \"" + key + "\" holds a damaged value (" + bad +
                         "); treating it as missing");
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    // Anything but SQLITE_DONE means the rows were not all read.
    if (rc != SQLITE_DONE) {
        why = std::string("reading its values: ") + sqlite3_errmsg(db_);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }
    return OpenResult::Ok;
}

// Can be called again or after a partial open: finalizing a null statement does nothing, and each
// pointer is nulled after use. Statements go first because sqlite3_close refuses a connection that
// still has some.
void SqliteStore::closeDb(bool checkpoint) {
    for (sqlite3_stmt** st : {&begin_, &commit_, &rollback_, &put_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (!db_) return;
    // Closing the last connection normally copies the log into the database and deletes the log;
    // this switches that off so both files stay as they are.
    if (!checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

// Does not flush: changes made since the last successful flush are lost, so the owner has to flush
// first.
SqliteStore::~SqliteStore() {
    if (db_ && (pendingDeleteAll_ || !pending_.empty()))
        Log::warning("store: closing " + path_ + " with unflushed changes; they are not saved");
    closeDb(true);
}

// The pointer leads into values_, so it must not be kept past a later change to the store.
const Value* SqliteStore::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool SqliteStore::hasKey(const std::string& key) const {
    return find(key) != nullptr;
}

int SqliteStore::getInt(const std::string& key, int def) const {
    const Value* v = find(key);
    // A value of another type counts as missing and gives def; nothing is converted.
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

float SqliteStore::getFloat(const std::string& key, float def) const {
    const Value* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string SqliteStore::getString(const std::string& key, const std::string& def) const {
    const Value* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : def;
}

// Pending changes are kept per key, and the last one wins: setting a key to 1, 2 and 3 before a
// flush writes a single row holding 3.
void SqliteStore::put(const std::string& key, Value v) {
    values_.insert_or_assign(key, v);
    pending_.insert_or_assign(key, std::move(v));
}

void SqliteStore::setInt(const std::string& key, int value) {
    put(key, value);
}
void SqliteStore::setFloat(const std::string& key, float value) {
    put(key, value);
}
void SqliteStore::setString(const std::string& key, const std::string& value) {
    put(key, value);
}

void SqliteStore::deleteKey(const std::string& key) {
    values_.erase(key);
    // Recorded even for a key not held: the file may keep a damaged row under it.
    pending_.insert_or_assign(key, std::nullopt);
}

void SqliteStore::deleteAll() {
    values_.clear();
    // Earlier pending changes would be wiped by the delete anyway. Changes made after this call
    // collect in pending_ again and are written after the delete.
    pending_.clear();
    pendingDeleteAll_ = true;
}

std::map<std::string, KeyValueStore::Entry> SqliteStore::entries() const {
    std::map<std::string, Entry> out;
    for (const auto& [key, v] : values_) out.emplace(key, store_detail::entryOf(v));
    return out;
}

// Writes the whole batch in one transaction, so the file gets either all of it or none. It leaves
// pending_ and pendingDeleteAll_ untouched; flush clears them on success.
bool SqliteStore::commitPending(std::string& why) {
    // A statement must be reset before it can run again. Clearing the bindings also drops the
    // pointers to key and text bytes that were bound without a copy.
    auto run = [](sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc == SQLITE_DONE;
    };
    bool ok = run(begin_);
    // Must precede the single changes: after deleteAll and then setInt("a", 1), the table is
    // emptied first and the row for "a" survives.
    if (ok && pendingDeleteAll_) ok = run(deleteAll_);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const std::string& key = it->first;
        // An empty optional marks a deleted key. Deleting a key that has no row succeeds as well.
        if (!it->second) {
            sqlite3_bind_text(delete_, 1, key.data(), int(key.size()), SQLITE_STATIC);
            ok = run(delete_);
            continue;
        }
        const Value& v = *it->second;
        // SQLITE_STATIC means SQLite does not copy the bytes; the key stays valid because pending_
        // is not changed until the statement has run.
        sqlite3_bind_text(put_, 1, key.data(), int(key.size()), SQLITE_STATIC);
        // Start with all three value columns NULL, then fill the one that matches the type.
        sqlite3_bind_null(put_, 3);
        sqlite3_bind_null(put_, 4);
        sqlite3_bind_null(put_, 5);
        if (const int* i = std::get_if<int>(&v)) {
            sqlite3_bind_int(put_, 2, kTypeInt);
            sqlite3_bind_int(put_, 3, *i);
        } else if (const float* f = std::get_if<float>(&v)) {
            sqlite3_bind_int(put_, 2, kTypeFloat);
            // Every finite float is exact as a double, so it reads back as the same float. A NaN
            // is stored as NULL, which readValue turns back into NaN.
            sqlite3_bind_double(put_, 4, *f);
        } else {
            const std::string& s = std::get<std::string>(v);
            sqlite3_bind_int(put_, 2, kTypeString);
            sqlite3_bind_text(put_, 5, s.data(), int(s.size()), SQLITE_STATIC);
        }
        ok = run(put_);
    }
    if (ok) ok = run(commit_);
    if (!ok) {
        // Taken before the rollback, which would replace the message with its own result.
        why = sqlite3_errmsg(db_);
        // Autocommit is on when no transaction is open: either BEGIN failed, or SQLite has already
        // rolled back by itself, as it may on a full disk. A rollback would then be an error.
        if (!sqlite3_get_autocommit(db_)) run(rollback_);
    }
    return ok;
}

bool SqliteStore::flush() {
    // With no database the batch can never be written, so it is dropped to keep it from growing;
    // values_ still holds the current state.
    if (!db_) {
        pending_.clear();
        pendingDeleteAll_ = false;
        return false;
    }
    // With nothing to write, no transaction is started, so repeated flushes cost no disk access.
    if (pending_.empty() && !pendingDeleteAll_) return !flushFailing_;
    std::string why;
    if (!commitPending(why)) {
        // Logged once per run of failures; every later flush retries the whole set.
        if (!flushFailing_)
            Log::error("store: cannot save to " + path_ + " (" + why +
                       "); the changes are kept and saved with the next flush");
        flushFailing_ = true;
        return false;
    }
    if (flushFailing_) Log::info("store: saving to " + path_ + " works again");
    flushFailing_ = false;
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}

}  // namespace engine

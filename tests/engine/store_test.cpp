/*
 * Puts the engine's key-value stores through their common interface, then tests the SQLite-backed
 * one against reopening, unusable paths, damaged files, failing writes and a killed writer. A
 * typical test sets values, flushes, drops the store and opens the same path again, so that what
 * it reads back came from disk. A store has to be released before its path is opened again, since
 * a second open while the first is alive falls back to memory. Fixture tests share a temporary
 * folder and the static log, which some clear again just before the step whose messages they
 * check.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/utf8.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that contents compare byte for byte. A file that cannot be opened gives an
// empty string, not an error, so a comparison with known non-empty bytes also catches a missing
// file.
std::string readFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces whatever the file held. The stream closes on return, so the bytes are in place before
// the caller opens a store on the path.
void writeFile(const std::string& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Changes the file behind the store's back, through a connection of its own that is closed again
// before a store opens the path. The sql may hold several statements; sqlite3_exec runs them in
// order and stops at the first error. A failed ASSERT leaves this function alone, so the caller
// carries on unless it checks HasFatalFailure.
void execSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    // err stays null when the statements succeed, and a null char pointer must not be streamed,
    // hence the fallback to an empty text.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

// True if one single line of exactly this level contains every fragment, in whatever order.
// Fragments spread over two lines do not count, so {path, "unflushed"} proves that the warning
// names the file it is about.
bool logHas(LogLevel level, const std::vector<std::string>& fragments) {
    for (const auto& line : Log::lines()) {
        if (line.level != level) continue;
        bool all = true;
        for (const auto& f : fragments) all = all && line.text.find(f) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// A fresh folder under /tmp per test, and a clean log.
class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kissa-store-test-XXXXXX";
        // mkdtemp writes the chosen name over the X characters in place, which is why the template
        // is a writable array and not a string literal.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        // The file is named here but not created, so a test that opens it straight away starts
        // from a missing file.
        path = dir + "/store.db";
        Log::clear();
    }
    // The error_code overload keeps a failed cleanup from throwing. The damaged-file test also
    // calls this by hand between its cases.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Full paths of the databases the store has moved out of the way. Their -wal, -shm and
    // -journal companions are left out, so a database moved together with its log still counts as
    // one.
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) {
            std::string name = e.path().filename().string();
            bool sidecar = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.starts_with("store.db.damaged-") && !sidecar) out.push_back(e.path().string());
        }
        // Directory order is unspecified. Callers use front() as the first copy and back() as the
        // latest, which also relies on later copies getting names that sort after earlier ones.
        std::sort(out.begin(), out.end());
        return out;
    }

    std::string dir;
    // A test may point this elsewhere, as MissingFolderIsCreated does, but asideFiles keeps
    // looking directly in dir for names that begin with store.db.
    std::string path;
};

// ---- values, shared by both stores -------------------------------------------------

enum class Kind { Memory, Sqlite, SqliteReopened };

// Runs every TEST_P below once per Kind. Exactly one of the two pointers is set: Sqlite reads back
// through the store that did the writing, while SqliteReopened reads through a new store and so
// proves what the file holds.
class StoreValuesTest : public StoreFileTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        StoreFileTest::SetUp();
        if (GetParam() == Kind::Memory)
            memory = std::make_unique<MemoryStore>();
        else
            sqlite = SqliteStore::open(path);
    }
    // The cast gives both branches of the conditional a common type. Call this afresh for each
    // access: in the reopened kind flushAndMaybeReopen destroys the store, and a reference kept
    // across it would dangle.
    KeyValueStore& s() { return memory ? static_cast<KeyValueStore&>(*memory) : *sqlite; }
    // Flushes, and for the reopened kind reads everything back from the file.
    void flushAndMaybeReopen() {
        s().flush();
        if (GetParam() == Kind::SqliteReopened) {
            // Must come before the open. A plain assignment would run open first, while the old
            // store still holds the file, and the new one would then be memory only.
            sqlite.reset();
            sqlite = SqliteStore::open(path);
            // A store that fell back to memory would be empty and make the later checks fail in
            // confusing ways, so the fallback is reported here by itself.
            ASSERT_TRUE(sqlite->persistent());
        }
    }
    std::unique_ptr<MemoryStore> memory;
    std::unique_ptr<SqliteStore> sqlite;
};

const std::string kLong150(150, '1');

// The same tables drive the writes and the checks. The defaults passed when reading, 7, 7.0f and
// "def", are not among the stored values, so a lost or mistyped key cannot pass by accident.
TEST_P(StoreValuesTest, ValuesRoundTripWithTheirTypes) {
    const struct {
        const char* key;
        int value;
    } ints[] = {{"Zero", 0},
                {"Neg", -1},
                {"Min", std::numeric_limits<int>::min()},
                {"Max", std::numeric_limits<int>::max()}};
    // These are compared with exact equality after the round trip. Third has no finite binary form
    // and Tiny is the smallest denormal, so storage that rounds or flushes small numbers to zero
    // would show.
    const struct {
        const char* key;
        float value;
    } floats[] = {{"Half", 0.5f},
                  {"Third", 1.0f / 3.0f},
                  {"Tiny", std::numeric_limits<float>::denorm_min()},
                  {"Big", std::numeric_limits<float>::max()},
                  {"Inf", -std::numeric_limits<float>::infinity()}};
    const struct {
        const char* key;
        // A std::string and not a char pointer, because the Nul case has a zero byte inside. Built
        // with an explicit length of 3 it keeps the b, where a C string would end after the a.
        std::string value;
    } strings[] = {{"Empty", ""},
                   {"EventInfo", kLong150},
                   {"Utf8", "猫の部屋 — ñ"},
                   {"Nul", std::string("a\0b", 3)},
                   {"Quote", "'); DELETE FROM kv; --"}};

    for (const auto& c : ints) s().setInt(c.key, c.value);
    for (const auto& c : floats) s().setFloat(c.key, c.value);
    for (const auto& c : strings) s().setString(c.key, c.value);
    // Kept out of the table because NaN is unequal to itself: the EXPECT_EQ loop would fail even
    // on a perfect round trip, so isnan checks it separately.
    s().setFloat("NaN", std::numeric_limits<float>::quiet_NaN());
    s().setString("", "empty key");
    flushAndMaybeReopen();

    for (const auto& c : ints) EXPECT_EQ(s().getInt(c.key, 7), c.value) << c.key;
    for (const auto& c : floats) EXPECT_EQ(s().getFloat(c.key, 7.0f), c.value) << c.key;
    for (const auto& c : strings) EXPECT_EQ(s().getString(c.key, "def"), c.value) << c.key;
    EXPECT_TRUE(std::isnan(s().getFloat("NaN")));
    EXPECT_EQ(s().getString(""), "empty key");

    auto entries = s().entries();
    // 4 ints, 5 floats and 5 strings, plus the NaN and the empty key: 16 entries. An empty key is
    // a key like any other.
    EXPECT_EQ(entries.size(), std::size(ints) + std::size(floats) + std::size(strings) + 2);
    EXPECT_EQ(entries["Neg"].type, KeyValueStore::Type::Int);
    EXPECT_EQ(entries["Neg"].text, "-1");
    EXPECT_EQ(entries["Half"].type, KeyValueStore::Type::Float);
    EXPECT_EQ(entries["Half"].text, "0.5");
    // Eight digits are what it takes to read back the same float; 0.3333333 would land on the
    // neighbouring one.
    EXPECT_EQ(entries["Third"].text, "0.33333334");
    EXPECT_EQ(entries["Utf8"].type, KeyValueStore::Type::String);
    EXPECT_EQ(entries["Utf8"].text, "猫の部屋 — ñ");
}

// Each type is read through both of the other getters. No getter converts: the string "5" is not
// the int 5, and the int 5 is not the float 5.0.
TEST_P(StoreValuesTest, WrongTypeAndMissingKeysGiveTheDefault) {
    s().setInt("I", 5);
    s().setFloat("F", 2.5f);
    s().setString("S", "5");
    // A key rewritten with another type holds only the new one.
    s().setInt("Retyped", 3);
    s().setString("Retyped", "three");
    flushAndMaybeReopen();

    EXPECT_EQ(s().getFloat("I", -1.0f), -1.0f);
    EXPECT_EQ(s().getString("I", "def"), "def");
    EXPECT_EQ(s().getInt("F", -1), -1);
    EXPECT_EQ(s().getString("F", "def"), "def");
    EXPECT_EQ(s().getInt("S", -1), -1);
    EXPECT_EQ(s().getFloat("S", -1.0f), -1.0f);
    EXPECT_EQ(s().getInt("Retyped", -1), -1);
    EXPECT_EQ(s().getString("Retyped"), "three");
    EXPECT_FALSE(s().hasKey("Missing"));
    EXPECT_EQ(s().getInt("Missing", 99), 99);
    EXPECT_EQ(s().getFloat("Missing", 1.0f), 1.0f);
    EXPECT_EQ(s().getString("Missing", "x"), "x");
    EXPECT_TRUE(s().hasKey("F"));
}

TEST_P(StoreValuesTest, DeletesReachTheFile) {
    s().setInt("Keep", 1);
    s().setInt("Gone", 2);
    s().setInt("SetThenDeleted", 3);
    // This first flush puts the keys into the file, so the deletes that follow must remove stored
    // rows and not just cancel pending writes.
    flushAndMaybeReopen();

    s().deleteKey("Gone");
    // Deleting a key that was never set is allowed and must not upset the flush of the other
    // changes.
    s().deleteKey("NeverSet");
    s().setInt("SetThenDeleted", 4);
    // The key is stored as 3 and pending as 4 at this point. The delete has to beat both, or one
    // of them would come back after the reopen.
    s().deleteKey("SetThenDeleted");
    EXPECT_FALSE(s().hasKey("Gone"));
    flushAndMaybeReopen();
    EXPECT_TRUE(s().hasKey("Keep"));
    EXPECT_FALSE(s().hasKey("Gone"));
    EXPECT_FALSE(s().hasKey("SetThenDeleted"));

    // Writes after a deleteAll in the same flush survive it; the older keys do not.
    s().setInt("Before", 1);
    s().deleteAll();
    s().setString("After", "a");
    // The count is taken before the flush, so entries must already apply the pending deleteAll:
    // Keep from the file and the pending Before are both gone, and After remains.
    EXPECT_EQ(s().entries().size(), 1u);
    flushAndMaybeReopen();
    EXPECT_FALSE(s().hasKey("Keep"));
    EXPECT_FALSE(s().hasKey("Before"));
    EXPECT_EQ(s().getString("After"), "a");
}

// A flush with nothing pending but the delete of everything still reaches the file.
TEST_P(StoreValuesTest, ADeleteAllAloneIsFlushed) {
    s().setInt("A", 1);
    s().setString("B", "b");
    flushAndMaybeReopen();
    s().deleteAll();
    flushAndMaybeReopen();
    EXPECT_TRUE(s().entries().empty());
    // The Sqlite kind has not reopened anything so far, so the check above could have been
    // answered from the live store. This one asks the file, again after letting go of the old
    // store.
    if (sqlite) {
        sqlite.reset();
        EXPECT_TRUE(SqliteStore::open(path)->entries().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreValuesTest,
                         ::testing::Values(Kind::Memory, Kind::Sqlite, Kind::SqliteReopened),
                         [](const auto& info) {
                             // The returned text becomes the last part of the test name and must
                             // differ per Kind. A new Kind needs its own case here, or it would
                             // share the name SqliteReopened.
                             switch (info.param) {
                                 case Kind::Memory:
                                     return "Memory";
                                 case Kind::Sqlite:
                                     return "Sqlite";
                                 default:
                                     return "SqliteReopened";
                             }
                         });

// ---- the file --------------------------------------------------------------------------

TEST_F(StoreFileTest, OnlyFlushedWritesSurviveAReopen) {
    {
        // The block ends this store with three changes pending. Its destruction does not save
        // them: it logs the warning checked below, and the file stays as the one flush left it.
        auto s = SqliteStore::open(path);
        ASSERT_TRUE(s->persistent());
        s->setInt("Flushed", 1);
        s->setInt("Overwritten", 1);
        s->setInt("Deleted", 1);
        s->flush();
        s->setInt("Overwritten", 2);
        s->deleteKey("Deleted");
        s->setString("Unflushed", "x");
        EXPECT_EQ(s->getInt("Overwritten"), 2);  // reads see pending writes
    }
    EXPECT_TRUE(logHas(LogLevel::Warning, {path, "unflushed"}));
    auto s = SqliteStore::open(path);
    EXPECT_EQ(s->getInt("Flushed"), 1);
    EXPECT_EQ(s->getInt("Overwritten"), 1);
    EXPECT_TRUE(s->hasKey("Deleted"));
    EXPECT_FALSE(s->hasKey("Unflushed"));
}

// Neither a nor a/b exists, so open has to create both levels. Reading through a second store
// shows that the data really went there.
TEST_F(StoreFileTest, MissingFolderIsCreated) {
    path = dir + "/a/b/store.db";
    {
        auto s = SqliteStore::open(path);
        ASSERT_TRUE(s->persistent());
        s->setInt("K", 4);
        s->flush();
    }
    EXPECT_EQ(SqliteStore::open(path)->getInt("K"), 4);
}

// Two ways a path can be unusable: its parent is a regular file, or it is itself a folder. Neither
// is damage, so nothing may be moved, and the store still serves values from memory while flush
// reports false.
TEST_F(StoreFileTest, UnusablePathFallsBackToMemory) {
    writeFile(dir + "/plainfile", "not a folder");
    fs::create_directory(dir + "/folder");
    const std::string cases[] = {dir + "/plainfile/store.db", dir + "/folder"};
    for (const auto& p : cases) {
        Log::clear();
        auto s = SqliteStore::open(p);
        EXPECT_FALSE(s->persistent()) << p;
        EXPECT_TRUE(logHas(LogLevel::Error, {p, "memory only"})) << p;
        s->setInt("K", 3);
        EXPECT_FALSE(s->flush()) << "nothing reached a disk: " << p;
        EXPECT_EQ(s->getInt("K"), 3) << p;
    }
    // The obstacles must be left as they were; a store that cleared the way for itself would
    // destroy what belongs to someone else.
    EXPECT_EQ(readFile(dir + "/plainfile"), "not a folder");
    EXPECT_TRUE(fs::is_directory(dir + "/folder"));
    EXPECT_TRUE(asideFiles().empty());
}

// SQLite takes an empty file for a new database; a save cut to nothing must not pass unseen.
TEST_F(StoreFileTest, EmptyFileStartsANewStoreWithAWarning) {
    writeFile(path, "");
    auto s = SqliteStore::open(path);
    ASSERT_TRUE(s->persistent());
    EXPECT_TRUE(logHas(LogLevel::Warning, {path, "is an empty file"}));
    s->setInt("K", 1);
    EXPECT_TRUE(s->flush());
    // Released before the log is cleared, so nothing logged while closing can disturb the check
    // for an empty log after the next open.
    s.reset();
    Log::clear();
    EXPECT_EQ(SqliteStore::open(path)->getInt("K"), 1);
    EXPECT_TRUE(Log::lines().empty());
}

// A file in use must not be mistaken for a damaged one. The second store keeps its 2 in memory and
// its flush returns false; the first goes on saving, so the file ends with 3.
TEST_F(StoreFileTest, SecondOpenWhileInUseDoesNotTouchTheFile) {
    auto first = SqliteStore::open(path);
    first->setInt("K", 1);
    first->flush();
    auto second = SqliteStore::open(path);
    EXPECT_FALSE(second->persistent());
    EXPECT_TRUE(logHas(LogLevel::Error, {path, "memory only"}));
    EXPECT_TRUE(asideFiles().empty());
    second->setInt("K", 2);
    EXPECT_FALSE(second->flush());
    first->setInt("K", 3);
    EXPECT_TRUE(first->flush());
    first.reset();
    EXPECT_EQ(SqliteStore::open(path)->getInt("K"), 3);
}

// One way to spoil a store file. make gets the path, leaves the spoiled file there and must have
// closed it; name labels the failure trace.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

std::string validStoreBytes(const std::string& path) {
    {
        auto s = SqliteStore::open(path);
        // 200 values of 150 bytes are 30,000 bytes, enough to spread over several 4096-byte
        // stretches for the corrupt page case to hit. The store is closed by the end of the block,
        // because until then committed rows may sit in the -wal and be missing from the bytes read
        // below.
        for (int i = 0; i < 200; ++i) s->setString("Key" + std::to_string(i), std::string(150, 'a' + i % 26));
        s->flush();
    }
    return readFile(path);
}

TEST_F(StoreFileTest, DamagedFileIsMovedAsideAndAnEmptyStoreStarts) {
    // The first two cases are no databases at all, the next two are broken databases, and the last
    // three are sound databases with the wrong tables. All seven are expected to end the same way.
    const DamageCase cases[] = {
        {"garbage bytes",
         [](const std::string& p) {
             writeFile(p, std::string("\x01\x02garbage", 9) + std::string(5000, 'x'));
         }},
        {"short garbage", [](const std::string& p) { writeFile(p, "hello"); }},
        {"corrupt page",
         [](const std::string& p) {
             std::string bytes = validStoreBytes(p);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Spoils bytes 4096 to 4295 and leaves the first 4096, with SQLite's file header,
             // intact. A check that looks at the header alone would miss this.
             for (size_t i = 4096; i < 4096 + 200; ++i) bytes[i] = char(0xA5);
             writeFile(p, bytes);
         }},
        {"truncated",
         [](const std::string& p) {
             std::string bytes = validStoreBytes(p);
             writeFile(p, bytes.substr(0, bytes.size() / 2));
         }},
        {"other tables", [](const std::string& p) { execSql(p, "CREATE TABLE saves(a, b)"); }},
        {"kv lacks a column",
         [](const std::string& p) { execSql(p, "CREATE TABLE kv(key TEXT PRIMARY KEY, v)"); }},
        {"kv not keyed",
         [](const std::string& p) { execSql(p, "CREATE TABLE kv(key TEXT, type, ival, fval, sval)"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, or the files moved aside in one case would add to
        // the count in the next. The framework's own SetUp and TearDown still wrap the whole test,
        // so the calls stay paired.
        TearDown();
        SetUp();
        c.make(path);
        // A failed ASSERT inside make leaves just that function. Without this check the test would
        // go on with a file that was never spoiled as planned.
        if (HasFatalFailure()) return;
        const std::string original = readFile(path);

        // Twice within the same second: the second copy gets a name of its own.
        for (int round = 1; round <= 2; ++round) {
            // Overwrites the healthy store that round 1 left behind; that store was destroyed at
            // the end of the loop body, so the path is free.
            if (round == 2) writeFile(path, original);
            Log::clear();
            auto s = SqliteStore::open(path);
            ASSERT_TRUE(s->persistent());
            EXPECT_TRUE(s->entries().empty());
            auto aside = asideFiles();
            ASSERT_EQ(aside.size(), size_t(round));
            const std::string& moved = aside.back();
            EXPECT_EQ(readFile(moved), original);
            EXPECT_TRUE(logHas(LogLevel::Error, {path, moved, "damaged"})) << moved;
            s->setInt("Fresh", round);
            s->flush();
        }
        // 2 comes from the store started in round 2. The next line then makes sure that the second
        // move did not overwrite the first copy.
        EXPECT_EQ(SqliteStore::open(path)->getInt("Fresh"), 2);
        EXPECT_EQ(readFile(asideFiles().front()), original);
    }
}

TEST_F(StoreFileTest, DamagedFileMovesWithItsLog) {
    // A store left by a crash has its committed changes in the -wal only.
    execSql(path, "CREATE TABLE other(x)");
    // Not a real log, just text that can be recognised after the move. SQLite finds a log by the
    // database's name plus -wal, so the log has to take the new name with the same suffix.
    writeFile(path + "-wal", "stale log");
    const std::string original = readFile(path);
    auto s = SqliteStore::open(path);
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), original);
    EXPECT_EQ(readFile(aside[0] + "-wal"), "stale log");
    s->setInt("K", 1);
    s->flush();
    s.reset();
    EXPECT_EQ(SqliteStore::open(path)->getInt("K"), 1);
}

TEST_F(StoreFileTest, DamagedRowsReadAsMissing) {
    {
        auto s = SqliteStore::open(path);
        s->setInt("Good", 1);
        s->flush();
    }
    // Column order is key, type, ival, fval, sval, with type 0 for int, 1 for float and 2 for
    // string. 4294967296 is 2^32 and would become 0 if cut to 32 bits; 1e300 is beyond the float
    // range. The bytes ED A0 80 encode a surrogate, which UTF-8 forbids, and FE never occurs in
    // UTF-8.
    execSql(path,
            "INSERT INTO kv VALUES('UnknownType', 9, 1, NULL, NULL);"
            "INSERT INTO kv VALUES('TypeText', 'x', 1, NULL, NULL);"
            "INSERT INTO kv VALUES('IntAsText', 0, 'abc', NULL, NULL);"
            "INSERT INTO kv VALUES('IntTooBig', 0, 4294967296, NULL, NULL);"
            "INSERT INTO kv VALUES('FloatTooBig', 1, NULL, 1e300, NULL);"
            "INSERT INTO kv VALUES('StringNull', 2, NULL, NULL, NULL);"
            "INSERT INTO kv VALUES('NotUtf8', 2, NULL, NULL, CAST(X'4BFF4B' AS TEXT));"
            "INSERT INTO kv VALUES('Surrogate', 2, NULL, NULL, CAST(X'EDA080' AS TEXT));"
            "INSERT INTO kv VALUES(CAST(X'FE4B' AS TEXT), 0, 1, NULL, NULL);");
    Log::clear();
    auto s = SqliteStore::open(path);
    // Bad rows in a sound table do not condemn the file: they are skipped one by one and the rest
    // stays usable.
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_EQ(s->getInt("Good"), 1);
    for (const char* key : {"UnknownType", "TypeText", "IntAsText", "IntTooBig", "FloatTooBig", "StringNull",
                            "NotUtf8", "Surrogate"}) {
        EXPECT_FALSE(s->hasKey(key)) << key;
        EXPECT_TRUE(logHas(LogLevel::Warning, {std::string("\"") + key + "\"", "damaged value"})) << key;
    }
    // The warnings show the bad bytes as text; the bad key is no key at all.
    EXPECT_TRUE(logHas(LogLevel::Warning, {"\"NotUtf8\"", "not UTF-8: \"K\\xFFK\""}));
    EXPECT_TRUE(logHas(LogLevel::Warning, {"a key that is not UTF-8 (\"\\xFEK\")"}));
    // Of the ten rows in the table, Good is the one that counts.
    EXPECT_EQ(s->entries().size(), 1u);
    // Raw bytes from a bad row must not leak into the log. They are written as escapes such as
    // \xFF, which keeps the lines valid UTF-8.
    for (const auto& line : Log::lines()) EXPECT_TRUE(isUtf8(line.text)) << line.text;
    // Writing or deleting such a key replaces the bad row.
    s->setInt("IntAsText", 5);
    // hasKey was false for this key, yet the delete still has to reach the file, or the warning
    // would return at the next open.
    s->deleteKey("UnknownType");
    s->flush();
    s.reset();
    Log::clear();
    s = SqliteStore::open(path);
    EXPECT_EQ(s->getInt("IntAsText"), 5);
    EXPECT_FALSE(logHas(LogLevel::Warning, {"\"UnknownType\""}));
}

// Runs in a child: a flush that cannot write keeps its changes and the next one saves them.
int failingFlushChild(const std::string& path) {
    auto s = SqliteStore::open(path);
    // Return codes stand in for assertions, since failures recorded in a forked child never reach
    // the parent's results. 0 is success, and the parent prints the other codes.
    if (!s->persistent()) return 10;
    s->setString("A", "first");
    s->flush();
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error instead, and that is what the store has to
    // handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    const rlimit saved = lim;
    // The limit is the larger of the two current sizes, so neither file can grow beyond it.
    // file_size throws for a missing file, so the first flush must have left a -wal. The hard
    // limit is untouched, which allows the old soft limit to be restored later.
    lim.rlim_cur = rlim_t(std::max(fs::file_size(path), fs::file_size(path + "-wal")));
    setrlimit(RLIMIT_FSIZE, &lim);
    s->setString("A", std::string(100000, 'b'));
    s->setInt("B", 2);
    if (s->flush()) return 16;
    if (!logHas(LogLevel::Error, {path, "cannot save"})) return 11;
    if (s->getInt("B") != 2) return 12;
    if (s->flush()) return 16;  // still failing: logged once
    setrlimit(RLIMIT_FSIZE, &saved);
    // Nothing is set again before this flush, so the values found after the reopen can come only
    // from the changes kept through two failures.
    if (!s->flush()) return 17;
    if (!logHas(LogLevel::Info, {path, "works again"})) return 13;
    s.reset();
    s = SqliteStore::open(path);
    if (s->getString("A") != std::string(100000, 'b') || s->getInt("B") != 2) return 14;
    int errors = 0;
    // Two flushes failed but one error line is expected. The child inherits a copy of the log,
    // which SetUp had cleared.
    for (const auto& l : Log::lines()) errors += l.level == LogLevel::Error;
    return errors == 1 ? 0 : 15;
}

TEST_F(StoreFileTest, FailedFlushKeepsChangesForTheNextOne) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The size limit and the ignored signal apply to a whole process, so they are confined to the
    // child. _exit skips the exit handlers and output buffers that the child shares by copy with
    // the test runner.
    if (pid == 0) _exit(failingFlushChild(path));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed at check " << WEXITSTATUS(status);
}

// ---- durability ----------------------------------------------------------------------

std::string textFor(int counter) {
    // Counter 27 gives "27:" padded to 150 characters with b, as 27 % 26 is 1. The text follows
    // from the counter alone, so a file holding the two from different flushes gives itself away.
    std::string s = std::to_string(counter) + ":";
    s.resize(150, char('a' + counter % 26));
    return s;
}

// Writes counter and text in one flush, forever, and reports each counter once flush
// has returned.
[[noreturn]] void writerChild(const std::string& path, int reportFd) {
    auto s = SqliteStore::open(path);
    if (!s->persistent()) _exit(3);
    // Carries on from the stored counter, so the numbers keep rising from one killed run to the
    // next.
    int c = s->getInt("Counter");
    for (;;) {
        ++c;
        s->setInt("Counter", c);
        s->setString("Text", textFor(c));
        s->flush();
        // The report has to come after flush, because the parent takes a reported counter as
        // saved. An int is far below the size up to which pipe writes are atomic, so a kill cannot
        // leave half a number.
        if (write(reportFd, &c, sizeof c) != ssize_t(sizeof c)) _exit(4);
    }
}

TEST_F(StoreFileTest, KilledWriterLeavesTheLastFlushedState) {
    // The fixed seed repeats the same delays every time, though where in the writer's work a kill
    // lands still varies.
    std::mt19937 rng(20240611);
    int known = 0;  // the stored counter as last checked
    int reported = 0;
    for (int run = 0; run < 30; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writerChild(path, fds[1]);
        }
        // The parent must drop its copy of the write end, or the read loop below would never see
        // the end of the pipe.
        close(fds[1]);
        // Some kills land while the child is still opening (or creating) the file.
        int maxMicros = run % 5 == 0 ? 3000 : 80000;
        // Runs 0, 5, 10 and so on up to 25 wait at most 3 ms, the other 24 up to 80 ms.
        usleep(std::uniform_int_distribution<int>(0, maxMicros)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting until the child is really gone matters for the open below: a writer still alive
        // would hold the file and force the memory fallback.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);

        std::string bytes;
        char buf[4096];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) bytes.append(buf, size_t(n));
        close(fds[0]);
        // If the child reported nothing in this run, the counter found last time is still the
        // least the file may hold.
        int acknowledged = known;
        if (bytes.size() >= sizeof(int)) {
            // Copies the last whole int: with 4-byte ints and 12 bytes read, the offset is 12 / 4
            // * 4 - 4 = 8.
            std::memcpy(&acknowledged, bytes.data() + bytes.size() / sizeof(int) * sizeof(int) - sizeof(int),
                        sizeof(int));
            reported += int(bytes.size() / sizeof(int));
        }

        Log::clear();
        auto s = SqliteStore::open(path);
        ASSERT_TRUE(s->persistent());
        // A kill before the first write leaves the empty file SQLite made: that is said, and
        // nothing else is.
        for (const auto& line : Log::lines())
            EXPECT_TRUE(acknowledged == 0 && line.text.find("is an empty file") != std::string::npos)
                << line.text;
        const int c = s->getInt("Counter");
        // Either the last acknowledged flush or the one in flight when the kill came.
        EXPECT_GE(c, acknowledged);
        // The writer reports each counter before it starts the next, so at most one flush can be
        // saved but unreported. After a last report of 41 the file may hold 41 or 42.
        EXPECT_LE(c, acknowledged + 1);
        if (c > 0) {
            // Counter and text were set in the same flush, so they must be saved together or not
            // at all.
            EXPECT_EQ(s->getString("Text"), textFor(c));
        }
        known = c;
    }
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_GT(reported, 0) << "the writer never got a flush done";
}

// ---- the memory store and the current store --------------------------------------------

TEST(MemoryStoreTest, JournalRecordsWritesAndFlushes) {
    MemoryStore s;
    s.setString("EventInfo", "1");
    s.flush();
    s.setInt("Item1", 3);
    // The key does not exist, but the journal records the call all the same, and writes counts the
    // delete below.
    s.deleteKey("ItemInfo");
    s.flush();
    s.deleteAll();
    EXPECT_EQ(s.journal(), (std::vector<std::string>{"set:EventInfo", "flush", "set:Item1", "delete:ItemInfo",
                                                     "flush", "deleteAll"}));
    EXPECT_EQ(s.writes("Item1"), 1);
    EXPECT_EQ(s.writes("ItemInfo"), 1);
    // Keys are matched whole: Item is a prefix of both Item1 and ItemInfo and still counts 0.
    EXPECT_EQ(s.writes("Item"), 0);
    EXPECT_EQ(s.flushes(), 2);
    EXPECT_EQ(s.writesSinceFlush(), 1);

    // A crash now loses the deleteAll, not what was flushed before it.
    s.dropUnflushed();
    EXPECT_EQ(s.getString("EventInfo"), "1");
    EXPECT_EQ(s.getInt("Item1"), 3);

    s.clearJournal();
    EXPECT_TRUE(s.journal().empty());
    // The counts start over together with the journal, while the stored values are a separate
    // matter.
    EXPECT_EQ(s.flushes(), 0);
    EXPECT_EQ(s.writesSinceFlush(), 0);
}

TEST(CurrentStoreTest, DefaultsToAMemoryStoreUntilOneIsSet) {
    // The current store is shared by the whole process, so it is remembered here and put back at
    // the end. That also stops store() from pointing at mine after mine is gone.
    KeyValueStore* before = &store();
    setStore(nullptr);
    KeyValueStore& fallback = store();
    EXPECT_NE(dynamic_cast<MemoryStore*>(&fallback), nullptr);
    MemoryStore mine;
    setStore(&mine);
    EXPECT_EQ(&store(), &mine);
    store().setInt("K", 1);
    EXPECT_EQ(mine.getInt("K"), 1);
    setStore(nullptr);
    // Setting null leads back to the same fallback object as before, not to a new one.
    EXPECT_EQ(&store(), &fallback);
    setStore(before);
}

}  // namespace
}  // namespace engine

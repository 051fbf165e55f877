// Fuzz target: a save file holding arbitrary rows, opened by the store and loaded into the
// game state, then dumped. The input is one row a line, five fields split by tabs:
//   KEY  TYPE  IVAL  FVAL  SVAL
// each field "NULL", "i:<int64>", "f:<double>" (inf and nan too), "b:<bytes>" for a blob, or
// text; SQLite's column types then convert it as they would a row some other program wrote.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/application_controller.h"
#include "engine/backends/headless/script.h"
#include "engine/platform/log.h"
#include "engine/platform/utf8.h"
#include "engine/store/sqlite_store.h"
#include "engine/store/store.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::vector<std::string_view> splitOn(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(sep, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

void bindField(sqlite3_stmt* st, int column, std::string_view f) {
    const std::string value(f.size() >= 2 && f[1] == ':' ? f.substr(2) : f);
    if (f == "NULL")
        sqlite3_bind_null(st, column);
    else if (f.substr(0, 2) == "i:")
        sqlite3_bind_int64(st, column, std::strtoll(value.c_str(), nullptr, 10));
    else if (f.substr(0, 2) == "f:")
        sqlite3_bind_double(st, column, std::strtod(value.c_str(), nullptr));
    else if (f.substr(0, 2) == "b:")
        sqlite3_bind_blob(st, column, value.data(), int(value.size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_text(st, column, f.data(), int(f.size()), SQLITE_TRANSIENT);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    using kissa::ApplicationController;
    engine::Log::setEcho(false);
    const std::string path = kissa_fuzz::scratchFolder() + "/save.db";
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ec);
    engine::SqliteStore::open(path).reset();  // a save as the game makes it

    sqlite3* db = nullptr;
    kissa_fuzz::require(sqlite3_open(path.c_str(), &db) == SQLITE_OK, "cannot open the scratch save");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "REPLACE INTO kv(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)", -1,
                       &insert, nullptr);
    const std::string_view rows(reinterpret_cast<const char*>(data), size);
    for (std::string_view row : splitOn(rows, '\n')) {
        auto fields = splitOn(row, '\t');
        if (fields.size() != 5) continue;
        for (int c = 0; c < 5; ++c) bindField(insert, c + 1, fields[size_t(c)]);
        sqlite3_step(insert);  // a row SQLite itself refuses (a NULL key) is no row
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);

    auto store = engine::SqliteStore::open(path);
    engine::setStore(store.get());
    ApplicationController::resetState();
    ApplicationController::LoadSavedState(1, 1);
    const std::string dump = engine::dumpLineText();
    kissa_fuzz::require(engine::isUtf8(dump), "the dump is not UTF-8");
    kissa_fuzz::require(!nlohmann::json::parse(dump, nullptr, false).is_discarded(), "the dump is not JSON");
    engine::setStore(nullptr);
    return 0;
}

// Saving one new event flag through the game state against the store's own write and flush
// of the same 150-character string: the difference is what the game adds to a save.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/bench_dir.h"
#include "core/state/application_controller.h"
#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"

namespace {

using kissa::ApplicationController;
using kissa_bench::BenchDir;

// Each round clears one flag so the save always sees a new flag.
void saveNewFlag(long i) {
    const int e = int(i % ApplicationController::EVENT_COUNT);
    ApplicationController::eventInfo[size_t(e)] = false;
    ApplicationController::SaveEventInfoProc(e);
}

void BM_SaveEventInfoProcSqlite(benchmark::State& state) {
    BenchDir dir("state-bench");
    if (!dir.onDisk(state)) return;
    auto s = engine::SqliteStore::open(dir.path + "/store.db");
    if (!s->persistent()) return state.SkipWithError("store is not on disk");
    ApplicationController::resetState();
    engine::setStore(s.get());
    long i = 0;
    for (auto _ : state) saveNewFlag(i++);
    engine::setStore(nullptr);
}
BENCHMARK(BM_SaveEventInfoProcSqlite)->Unit(benchmark::kMicrosecond);

void BM_RawFlushSqlite(benchmark::State& state) {
    BenchDir dir("state-bench");
    if (!dir.onDisk(state)) return;
    auto s = engine::SqliteStore::open(dir.path + "/store.db");
    if (!s->persistent()) return state.SkipWithError("store is not on disk");
    std::string value(150, '0');
    long i = 0;
    for (auto _ : state) {
        value[size_t(i++ % 150)] ^= 1;  // '0' <-> '1'
        s->setString("EventInfo", value);
        s->flush();
    }
}
BENCHMARK(BM_RawFlushSqlite)->Unit(benchmark::kMicrosecond);

// Both in turn in one loop, so drift in the disk's speed hits both alike.
void BM_SaveEventInfoProcVsRawFlush(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BenchDir dir("state-bench");
    if (!dir.onDisk(state)) return;
    auto game = engine::SqliteStore::open(dir.path + "/game.db");
    auto raw = engine::SqliteStore::open(dir.path + "/raw.db");
    if (!game->persistent() || !raw->persistent()) return state.SkipWithError("cannot create the stores");
    ApplicationController::resetState();
    engine::setStore(game.get());
    std::string value(150, '0');
    double saveSec = 0, rawSec = 0;
    long i = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        saveNewFlag(i);
        auto t1 = Clock::now();
        value[size_t(i++ % 150)] ^= 1;
        raw->setString("EventInfo", value);
        raw->flush();
        auto t2 = Clock::now();
        saveSec += std::chrono::duration<double>(t1 - t0).count();
        rawSec += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    engine::setStore(nullptr);
    const double n = double(state.iterations());
    state.counters["save_us"] = saveSec / n * 1e6;
    state.counters["raw_flush_us"] = rawSec / n * 1e6;
    state.counters["ratio"] = rawSec > 0 ? saveSec / rawSec : 0;
}
BENCHMARK(BM_SaveEventInfoProcVsRawFlush)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Without a disk: what building and handing over the string costs by itself.
void BM_SaveEventInfoProcMemory(benchmark::State& state) {
    engine::MemoryStore s;
    ApplicationController::resetState();
    engine::setStore(&s);
    long i = 0;
    for (auto _ : state) {
        saveNewFlag(i++);
        if ((i & 1023) == 0) s.clearJournal();
    }
    engine::setStore(nullptr);
}
BENCHMARK(BM_SaveEventInfoProcMemory);

void BM_RawFlushMemory(benchmark::State& state) {
    engine::MemoryStore s;
    std::string value(150, '0');
    long i = 0;
    for (auto _ : state) {
        value[size_t(i++ % 150)] ^= 1;
        s.setString("EventInfo", value);
        s.flush();
        if ((i & 1023) == 0) s.clearJournal();
    }
}
BENCHMARK(BM_RawFlushMemory);

}  // namespace

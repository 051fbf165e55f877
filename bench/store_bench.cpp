// A durable store flush against the least any durable save can cost: writing the same
// 150 bytes over a file in the same folder and syncing it, with fsync and with fdatasync
// (the store's SQLite syncs with fdatasync on Linux). Refused on a file system in memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/bench_dir.h"
#include "engine/store/sqlite_store.h"

namespace {

using kissa_bench::BenchDir;

// The flag string the game saves most: 150 characters, one more flag set each time.
std::string flags(long i) {
    std::string s(150, '0');
    for (long k = 0; k <= i % 150; ++k) s[size_t(k)] = '1';
    return s;
}

enum class Sync { Fsync, Fdatasync };

struct Plain {
    explicit Plain(const std::string& p) : fd(::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {}
    ~Plain() {
        if (fd >= 0) ::close(fd);
    }
    bool save(const std::string& bytes, Sync sync) const {
        if (pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size())) return false;
        return (sync == Sync::Fsync ? fsync(fd) : fdatasync(fd)) == 0;
    }
    int fd;
};

void BM_StoreFlush(benchmark::State& state) {
    BenchDir dir("store-bench");
    if (!dir.onDisk(state)) return;
    auto s = engine::SqliteStore::open(dir.path + "/store.db");
    if (!s->persistent()) return state.SkipWithError("store is not on disk");
    long i = 0;
    for (auto _ : state) {
        s->setString("EventInfo", flags(i++));
        s->flush();
    }
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMicrosecond);

void BM_WriteSync(benchmark::State& state, Sync sync) {
    BenchDir dir("store-bench");
    if (!dir.onDisk(state)) return;
    Plain plain(dir.path + "/plain.dat");
    if (plain.fd < 0) return state.SkipWithError("cannot create the file");
    long i = 0;
    for (auto _ : state)
        if (!plain.save(flags(i++), sync)) return state.SkipWithError("write or sync failed");
}
BENCHMARK_CAPTURE(BM_WriteSync, fsync, Sync::Fsync)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WriteSync, fdatasync, Sync::Fdatasync)->Unit(benchmark::kMicrosecond);

// The three in turn in one loop, so drift in the disk's speed hits them alike.
void BM_StoreFlushVsWriteSync(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BenchDir dir("store-bench");
    if (!dir.onDisk(state)) return;
    auto s = engine::SqliteStore::open(dir.path + "/store.db");
    Plain withFsync(dir.path + "/fsync.dat");
    Plain withFdatasync(dir.path + "/fdatasync.dat");
    if (!s->persistent() || withFsync.fd < 0 || withFdatasync.fd < 0)
        return state.SkipWithError("cannot create the files");
    double flushSec = 0, fsyncSec = 0, fdatasyncSec = 0;
    long i = 0;
    for (auto _ : state) {
        std::string value = flags(i++);
        auto t0 = Clock::now();
        s->setString("EventInfo", value);
        s->flush();
        auto t1 = Clock::now();
        if (!withFsync.save(value, Sync::Fsync)) return state.SkipWithError("write or fsync failed");
        auto t2 = Clock::now();
        if (!withFdatasync.save(value, Sync::Fdatasync))
            return state.SkipWithError("write or fdatasync failed");
        auto t3 = Clock::now();
        flushSec += std::chrono::duration<double>(t1 - t0).count();
        fsyncSec += std::chrono::duration<double>(t2 - t1).count();
        fdatasyncSec += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t0).count());
    }
    const double n = double(state.iterations());
    state.counters["flush_us"] = flushSec / n * 1e6;
    state.counters["write_fsync_us"] = fsyncSec / n * 1e6;
    state.counters["write_fdatasync_us"] = fdatasyncSec / n * 1e6;
    state.counters["ratio_fsync"] = fsyncSec > 0 ? flushSec / fsyncSec : 0;
    state.counters["ratio_fdatasync"] = fdatasyncSec > 0 ? flushSec / fdatasyncSec : 0;
}
BENCHMARK(BM_StoreFlushVsWriteSync)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// A durable store flush against the least any durable save can cost: writing the same
// 150 bytes over a file in the same folder and fsyncing it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder per benchmark; KISSA_BENCH_DIR picks the disk (default /tmp).
struct BenchDir {
    BenchDir() {
        const char* base = std::getenv("KISSA_BENCH_DIR");
        std::string tmpl = std::string(base ? base : "/tmp") + "/kissa-store-bench-XXXXXX";
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::string path;
};

// The flag string the game saves most: 150 characters, one more flag set each time.
std::string flags(long i) {
    std::string s(150, '0');
    for (long k = 0; k <= i % 150; ++k) s[size_t(k)] = '1';
    return s;
}

struct Plain {
    explicit Plain(const std::string& p) : fd(::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {}
    ~Plain() {
        if (fd >= 0) ::close(fd);
    }
    bool save(const std::string& bytes) const {
        return pwrite(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size()) && fsync(fd) == 0;
    }
    int fd;
};

void BM_StoreFlush(benchmark::State& state) {
    BenchDir dir;
    auto s = engine::SqliteStore::open(dir.path + "/store.db");
    if (!s->persistent()) return state.SkipWithError("store is not on disk");
    long i = 0;
    for (auto _ : state) {
        s->setString("EventInfo", flags(i++));
        s->flush();
    }
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMicrosecond);

void BM_WriteFsync(benchmark::State& state) {
    BenchDir dir;
    Plain plain(dir.path + "/plain.dat");
    if (plain.fd < 0) return state.SkipWithError("cannot create the file");
    long i = 0;
    for (auto _ : state)
        if (!plain.save(flags(i++))) return state.SkipWithError("write or fsync failed");
}
BENCHMARK(BM_WriteFsync)->Unit(benchmark::kMicrosecond);

// Both in turn in one loop, so drift in the disk's speed hits both alike.
void BM_StoreFlushVsWriteFsync(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BenchDir dir;
    auto s = engine::SqliteStore::open(dir.path + "/store.db");
    Plain plain(dir.path + "/plain.dat");
    if (!s->persistent() || plain.fd < 0) return state.SkipWithError("cannot create the files");
    double flushSec = 0, plainSec = 0;
    long i = 0;
    for (auto _ : state) {
        std::string value = flags(i++);
        auto t0 = Clock::now();
        s->setString("EventInfo", value);
        s->flush();
        auto t1 = Clock::now();
        if (!plain.save(value)) return state.SkipWithError("write or fsync failed");
        auto t2 = Clock::now();
        flushSec += std::chrono::duration<double>(t1 - t0).count();
        plainSec += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const double n = double(state.iterations());
    state.counters["flush_us"] = flushSec / n * 1e6;
    state.counters["write_fsync_us"] = plainSec / n * 1e6;
    state.counters["ratio"] = plainSec > 0 ? flushSec / plainSec : 0;
}
BENCHMARK(BM_StoreFlushVsWriteFsync)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

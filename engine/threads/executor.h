#pragma once
// The main-thread executor: the one way work done on another thread (a download, an advert
// network's start-up) gets back into the game. Nothing but the main thread touches the world,
// so a worker only computes; what it returns is handed to the main thread through one queue.
//
//   - The queue is run in the Executor phase: at the end of the Update phase, after every
//     component's update and before the routines, so a routine waiting for a flag that a
//     result sets sees it in the same frame. Something posted while the queue runs waits for
//     the next frame.
//   - `run` starts `work` on a worker thread of its own; `done` gets its result on the main
//     thread, unless its owner component is gone by then. A worker that throws is logged
//     (on the main thread) and `done` is not called.
//   - Work must not touch the world: no objects, components, services, resources or log
//     (use the quiet helpers, such as decodePngQuietly, and return the reason for a failure).
//     It should return early once its stop token is asked to stop.
//   - Stopping (the world going away, or stop()) asks every worker to stop, joins them all and
//     drops every result not yet handled.
//   - Held results, for scripted runs and tests: with holdResults on, what workers (and other
//     threads) hand over waits until settle(), which waits for every worker to finish and then
//     lets their results through in the order the work was started. So a script sees a
//     download's result in the frame it chooses, whatever the real timing was.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/world.h"

namespace engine {

class Executor : public Service {
public:
    explicit Executor(World& w);
    ~Executor() override;
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;

    // From any thread: `fn` runs on the main thread in the next Executor phase. From the main
    // thread it is never held; from another thread it is held while holdResults is on.
    void post(std::function<void()> fn);

    // Main thread only. `work` runs on a worker; its result reaches `done` on the main thread
    // (not at all when `owner` is given and destroyed first, or the executor stops first).
    template <class R>
    void run(std::string name, std::function<R(std::stop_token)> work, std::function<void(R)> done,
             const Component* owner = nullptr) {
        auto result = std::make_shared<R>();
        start(
            std::move(name), [work = std::move(work), result](std::stop_token stop) { *result = work(stop); },
            [done = std::move(done), result] {
                if (done) done(std::move(*result));
            },
            owner);
    }

    // Workers not finished yet, and results waiting for the main thread (held ones included).
    size_t running() const;
    size_t pending() const;

    void setHoldResults(bool on);
    bool holdResults() const;
    // Waits (real time, at most `timeout`) until every worker has finished, then lets the held
    // results through, oldest work first, for the next Executor phase. False when some worker
    // was still running at the timeout (what had finished is let through all the same).
    bool settle(std::chrono::milliseconds timeout);

    // The Executor phase: runs what is queued now. Called by the frame loop.
    void drain();
    // Asks every worker to stop, joins them and drops everything queued. Later work is refused.
    void stop();

private:
    struct Job;
    struct Entry {
        Job* job = nullptr;        // a worker's result, or
        std::function<void()> fn;  // something posted
        uint64_t order = 0;        // the job's start order; posts come after every job
    };

    void start(std::string name, std::function<void(std::stop_token)> work, std::function<void()> deliver,
               const Component* owner);
    void finished(Job* job, std::string failure);
    void deliver(Job* job);

    World& world_;
    int hook_ = 0;
    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::list<std::unique_ptr<Job>> jobs_;  // main thread adds and removes; workers touch only their own
    std::deque<Entry> queue_;               // ready for the next Executor phase
    std::vector<Entry> held_;               // waiting for settle()
    uint64_t nextOrder_ = 1;
    bool hold_ = false;
    bool stopped_ = false;
};

// The current world's executor.
inline Executor& executor() {
    return World::current().service<Executor>();
}

}  // namespace engine

/*
 * Runs each job on a thread of its own and brings its completion back through a queue guarded by
 * mutex_. start() registers a Job and launches its thread; the worker ends in finished(), which
 * queues an entry; drain(), hooked to the Update phase, passes that to deliver(), which joins the
 * thread, frees the Job and calls its handler. While hold_ is on, entries from other threads wait
 * in held_. Entries carry raw Job pointers, so a Job has to stay in jobs_ until its entry is
 * delivered or dropped.
 */
#include "engine/threads/executor.h"

#include <algorithm>
#include <limits>

#include "engine/platform/log.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
constexpr uint64_t kPostOrder = std::numeric_limits<uint64_t>::max();  // after every job
}  // namespace

struct Executor::Job {
    uint64_t order = 0;
    std::string name;
    std::function<void()> deliver;  // main thread only
    Handle<Component> owner;
    // Tells a job that never had an owner from one whose owner is gone; the handle gives null for
    // both.
    bool owned = false;
    // Written by the worker under mutex_, read by the main thread once `done` is seen.
    std::string failure;
    bool done = false;
    std::jthread thread;
};

Executor::Executor(World& w) : world_(w), mainThread_(std::this_thread::get_id()) {
    hook_ = world_.addPhaseHook(Phase::Update, [this] { drain(); });
}

Executor::~Executor() {
    stop();
    world_.removePhaseHook(hook_);
}

void Executor::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    Entry e{nullptr, std::move(fn), kPostOrder};
    if (hold_ && std::this_thread::get_id() != mainThread_)
        held_.push_back(std::move(e));
    else
        queue_.push_back(std::move(e));
}

void Executor::start(std::string name, std::function<void(std::stop_token)> work,
                     std::function<void()> deliver, const Component* owner) {
    if (std::this_thread::get_id() != mainThread_) {
        post([name] {
            Log::error("executor: work \"" + name + "\" was started off the main thread; refused");
        });
        return;
    }
    if (stopped_) {
        Log::warning("executor: stopped; work \"" + name + "\" not started");
        return;
    }
    auto job = std::make_unique<Job>();
    Job* j = job.get();
    j->order = nextOrder_++;
    j->name = std::move(name);
    j->deliver = std::move(deliver);
    j->owned = owner != nullptr;
    if (owner) j->owner = owner->handle();
    {
        // Registered before the thread exists, so settle() and stop() can find the job however
        // quickly it finishes.
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    // The worker touches only `work` and, through finished(), its own job's result fields.
    j->thread = std::jthread([this, j, work = std::move(work)](std::stop_token stop) {
        std::string failure;
        try {
            work(stop);
        } catch (const std::exception& e) {
            // An empty what() needs a substitute, because deliver() takes an empty failure as
            // success.
            failure = *e.what() ? e.what() : "exception";
        } catch (...) {
            failure = "unknown exception";
        }
        finished(j, std::move(failure));
    });
}

void Executor::finished(Job* job, std::string failure) {
    std::lock_guard lock(mutex_);
    job->failure = std::move(failure);
    job->done = true;
    if (!stopped_) {
        Entry e{job, {}, job->order};
        if (hold_)
            held_.push_back(std::move(e));
        else
            queue_.push_back(std::move(e));
    }
    changed_.notify_all();
}

void Executor::drain() {
    std::deque<Entry> now;
    {
        std::lock_guard lock(mutex_);
        // Handlers run without the mutex, so they can call post() or start() without deadlock.
        now.swap(queue_);
    }
    for (Entry& e : now) {
        // stop() frees the jobs, so the pointers left in `now` would dangle.
        if (stopped_) break;  // a handler stopped us: the remaining jobs are gone
        if (e.job)
            deliver(e.job);
        else if (e.fn)
            e.fn();
    }
}

void Executor::deliver(Job* job) {
    if (job->thread.joinable()) job->thread.join();  // it has finished: this returns at once
    const bool wanted = !job->owned || job->owner.get() != nullptr;
    // The handler and strings are taken out first, as removing the job destroys it.
    std::function<void()> fn = std::move(job->deliver);
    const std::string name = job->name;
    const std::string failure = job->failure;
    {
        std::lock_guard lock(mutex_);
        jobs_.remove_if([job](const std::unique_ptr<Job>& j) { return j.get() == job; });
    }
    if (!failure.empty())
        Log::error("executor: work \"" + name + "\" failed: " + failure);
    else if (wanted && fn)
        fn();
}

size_t Executor::running() const {
    std::lock_guard lock(mutex_);
    return size_t(std::count_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return !j->done; }));
}

size_t Executor::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + held_.size();
}

void Executor::setHoldResults(bool on) {
    std::lock_guard lock(mutex_);
    hold_ = on;
    if (!on) {
        // Keeps arrival order; only settle() sorts by start order.
        for (Entry& e : held_) queue_.push_back(std::move(e));
        held_.clear();
    }
}

bool Executor::holdResults() const {
    std::lock_guard lock(mutex_);
    return hold_;
}

bool Executor::settle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const bool all = changed_.wait_for(lock, timeout, [this] {
        return std::all_of(jobs_.begin(), jobs_.end(), [](const auto& j) { return j->done; });
    });
    // Workers finish in any order: held entries 3, post, 1 become 1, 3, post. The stable sort
    // keeps posts, which share kPostOrder, in arrival order.
    std::stable_sort(held_.begin(), held_.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (Entry& e : held_) queue_.push_back(std::move(e));
    held_.clear();
    return all;
}

void Executor::stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
        queue_.clear();
        held_.clear();
    }
    // The mutex is free here because finished() needs it; joining under the lock would deadlock.
    // All are asked before the first join, so they wind down together.
    for (auto& j : jobs_) j->thread.request_stop();
    for (auto& j : jobs_)
        if (j->thread.joinable()) j->thread.join();
    std::lock_guard lock(mutex_);
    jobs_.clear();
}

}  // namespace engine

#pragma once
// Delayed routines as C++20 coroutines. A routine belongs to the component that
// starts it and stops for good when that component's object is destroyed or
// becomes inactive in the hierarchy; it is never resumed after that.
//
//   engine::Routine CoMoveScreen() { co_await engine::waitSeconds(1.0f); ... }
//   startRoutine(CoMoveScreen());
#include <coroutine>
#include <functional>
#include <string>

namespace engine {

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Where the routine waits (set by the awaitables).
        enum class Wait { None, Seconds, NextFrame, EndOfFrame, Until } wait = Wait::None;
        double wakeTime = 0;
        long long fromFrame = 0;
        std::function<bool()> until;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> pred;
    bool await_ready() const { return pred(); }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// 0 seconds waits to the next frame.
inline WaitSeconds waitSeconds(float s) { return {s}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitEndOfFrame endOfFrame() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> pred) { return {std::move(pred)}; }

}  // namespace engine

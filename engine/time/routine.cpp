/*
 * Owns coroutine frames and records, at each co_await, what the routine waits for. An awaitable's
 * await_suspend writes the wait kind and its data into the promise and resumes nothing itself;
 * whoever holds the handle reads them to decide when to resume. A Routine destroys its frame
 * unless release has handed it over.
 */
#include "engine/time/routine.h"

#include <exception>

#include "engine/platform/log.h"
#include "engine/time/clock.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight so that its type picks the handler.
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::error("routine stopped by an exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        // Leaves one owner, or both destructors would destroy the frame.
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    const Time& t = currentFrameClock().time;
    if (seconds <= 0) {
        p.wait = Routine::promise_type::Wait::NextFrame;
    } else {
        p.wait = Routine::promise_type::Wait::Seconds;
        p.wakeTime = t.time + seconds;
    }
    p.fromFrame = t.frameCount;
}

void WaitNextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::promise_type::Wait::NextFrame;
    h.promise().fromFrame = currentFrameClock().time.frameCount;
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::promise_type::Wait::EndOfFrame;
    // Counts in endOfFrameSerial, not in frameCount like the other waits.
    h.promise().fromFrame = currentFrameClock().endOfFrameSerial;
}

void WaitUntil::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::promise_type::Wait::Until;
    h.promise().until = pred;
    h.promise().fromFrame = currentFrameClock().time.frameCount;
}

}  // namespace engine

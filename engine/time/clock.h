#pragma once
// The frame clock of a world, and which clock the waits of a routine read. A routine that
// suspends notes the frame and time it waits from on the clock of the world that runs it; the
// world makes its clock the current one while it is the current world, so this folder needs
// nothing of the scene.
namespace engine {

struct Time {
    double deltaTime = 0;  // seconds of the current frame (scaled)
    double unscaledDeltaTime = 0;
    double time = 0;  // since start (scaled)
    double unscaledTime = 0;
    double timeScale = 1;
    long long frameCount = 0;
};

struct FrameClock {
    Time time;
    // Counts the end-of-frame phases run so far.
    long long endOfFrameSerial = 0;
};

// The clock of the current world; a clock at zero when there is none.
const FrameClock& currentFrameClock();
// Set by the world that becomes current (null: none).
void setCurrentFrameClock(const FrameClock* clock);

}  // namespace engine

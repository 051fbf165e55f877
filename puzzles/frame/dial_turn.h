#pragma once
// The turn of a room dial by one step of its angle table, shared by every lock that turns
// dials, wheels, hands or dice of the room one step per tap. A turn is advanced each frame
// by the owner (progress 8 per second, so it lasts 1/8 s), goes the shorter way round, and
// holds the game's move lock from the tap to its last frame, so the player cannot leave in
// the middle of it. The owner calls:
//   Start(...)            at the tap, after advancing its input (the input leads the picture)
//   Step(dt, dial, axis)  from update() while Running(); true on the frame the turn ends
//   Finish(dial, axis)    from onDisable(): a lock hidden or destroyed mid-turn lands the
//                         dial on its end angle and gives the move lock back
// The dial's whole local rotation is written: the turning axis gets the angle, the other two
// Euler components are 0.
#include <glm/glm.hpp>
#include <vector>

namespace engine {
class SceneObject;
}

namespace kissa {

// The local axis a dial turns about (x 0, y 1, z 2); locks name it DialAngle or HariAngle.
enum class DialAxis { x = 0, y = 1, z = 2 };

inline bool ValidDialAxis(DialAxis a) {
    return int(a) >= 0 && int(a) <= 2;
}

// The way from start to end along the shorter arc, in degrees: -180 < d <= 180.
float ShortArcDelta(float startDeg, float endDeg);
// The angle at progress t (clamped to 0..1) on the shorter arc from start to end.
float ShortArcAngle(float startDeg, float endDeg, float t);

// (angle, 0, 0), (0, angle, 0) or (0, 0, angle); an unknown axis (a content fault) gives no turn.
glm::vec3 DialEuler(DialAxis axis, float angleDeg);
void SetDialAngle(engine::SceneObject* dial, DialAxis axis, float angleDeg);

// The entry a position reads in a table of `count` entries: the position itself, or 0 for one
// the table does not have (a table shorter than another lock of the kind left the shared input
// at). Whatever reads a table by position (angles, faces) reads it so, and agrees on what shows.
size_t TableIndex(int position, size_t count);
// Angle of a table position, read as TableIndex does; an empty table gives 0 degrees.
float TableAngle(const std::vector<float>& table, int position);
// One step forward (+1) or back (-1) through `count` positions, wrapping at both ends. A position
// outside the table steps as if from 0; with no positions the result is 0.
int StepPosition(int position, int count, int dir);

class DialTurn {
public:
    static constexpr float kProgressPerSecond = 8.f;

    // Sets the move lock; `index` tells the owner which of its dials turns.
    void Start(int index, float startDeg, float endDeg);
    // Advances by dt seconds and poses the dial (which may be gone). On the frame the progress
    // passes 1 the dial stands exactly on the end angle, the turn ends and the move lock is
    // cleared; returns true then.
    bool Step(float dt, engine::SceneObject* dial, DialAxis axis);
    // Ends a running turn at once on its end angle; returns whether one was running.
    bool Finish(engine::SceneObject* dial, DialAxis axis);

    bool Running() const { return m_OnKaiten; }
    int Index() const { return m_KaitenIdx; }
    float StartAngle() const { return m_StartKakudo; }
    float EndAngle() const { return m_EndKakudo; }
    float Progress() const { return m_Timer; }

private:
    void End(engine::SceneObject* dial, DialAxis axis);

    bool m_OnKaiten = false;
    int m_KaitenIdx = 0;
    float m_StartKakudo = 0.f;
    float m_EndKakudo = 0.f;
    float m_Timer = 0.f;
};

}  // namespace kissa

#pragma once
// The answers that show the solution on the room itself. Each is the root component of the
// answer template of its own number ("Answer/Answer8" has Answer8, and so on). When the
// template starts (BackUpObjectState, before the first page) it finds its room objects, keeps
// their state and puts them into the solved state, which stays on every page; when the player
// closes the answer (RestoreObject, after the drawers and doors are put back, before the board
// closes) it puts back what it kept, so the room is as the answer found it, whatever the player
// had entered on the lock. The cake answer instead starts on its second page while the player
// holds the cake.
//
// The solved states are the solutions of the room's locks: the register's nine-button lock on
// 185 (Answer8), the bookshelf box's colour lock on 610 (Answer12), the oven's switch lock on 765
// (Answer42), the kitchen desk's dial lock on 825 (Answer47) and the dice lock on 150
// (Answer58). The validator holds the first three against the locks' answers in the content.
#include <array>

#include "engine/scene/codec.h"
#include "services/hints/answer_base.h"
#include "services/hints/room_demo.h"

namespace kissa {

// The register's keys, pressed or not.
class Answer8 : public AnswerBase {
    KISSA_COMPONENT(Answer8, AnswerBase)
public:
    static constexpr std::array<int, 9> SOLVED_PATTERN{1, 1, 0, 0, 1, 0, 1, 0, 1};  // 1: pressed
    static constexpr engine::Color32 m_OnColor{166, 124, 82, 255};
    static constexpr engine::Color32 m_OffColor{58, 39, 0, 255};

protected:
    void BackUpObjectState() override;
    void RestoreObject() override;

private:
    KeptButtonColours m_Buttons;
};

// The pudding buttons on the bookshelf box's lid, each part in its palette colour.
class Answer12 : public AnswerBase {
    KISSA_COMPONENT(Answer12, AnswerBase)
public:
    // Indices into the palette ShikakeIroAwaseColor.m_Color, parts 1U, 1D, 2U, 2D, 3U, 3D, 4U, 4D.
    static constexpr std::array<int, 8> SOLVED_COLOURS{2, 1, 0, 5, 3, 0, 5, 4};

protected:
    void BackUpObjectState() override;
    void RestoreObject() override;

private:
    KeptButtonColours m_Buttons;
};

// The little door of the finished jigsaw picture, open on every page.
class Answer23 : public AnswerBase {
    KISSA_COMPONENT(Answer23, AnswerBase)
protected:
    void BackUpObjectState() override;
    void RestoreObject() override;

private:
    KeptRotations m_Door;
};

// The oven's five knobs at their solved heights. Their group and switch object are kept as they
// are (the knobs move even while the switch object is hidden).
class Answer42 : public AnswerBase {
    KISSA_COMPONENT(Answer42, AnswerBase)
public:
    static constexpr std::array<float, 5> m_KaitoYPos{0.f, 0.024f, 0.048f, 0.036f, 0.012f};

protected:
    void BackUpObjectState() override;
    void SetObjectState() override {}
    void RestoreObject() override;

private:
    engine::ObjectHandle m_GroupObj, m_SwitchObj;
    bool m_GroupActiveSelfBK = false, m_SwitchActiveSelfBK = false;
    std::array<engine::ObjectHandle, 5> m_OvenSwitchKoObj;
    std::array<glm::vec3, 5> m_OvenSwitchKoPosBK{};
    bool m_Kept = false;
};

// The kitchen desk's four dials, turned about their local x (the first combination).
class Answer47 : public AnswerBase {
    KISSA_COMPONENT(Answer47, AnswerBase)
public:
    static constexpr std::array<float, 4> SOLVED_ANGLES{-90.f, -315.f, -180.f, -225.f};

protected:
    void BackUpObjectState() override;
    void RestoreObject() override;

private:
    KeptRotations m_DialObj;
};

// The seven dice on the snowman, turned about their vertical axis (red 6+4, green 5+4, orange 5,
// blue 4+6), in the order red1, red2, green1, green2, orange, blue1, blue2.
class Answer58 : public AnswerBase {
    KISSA_COMPONENT(Answer58, AnswerBase)
public:
    static constexpr std::array<float, 7> SOLVED_ANGLES{180.f, 90.f, 0.f, 180.f, 180.f, 90.f, 0.f};

protected:
    void BackUpObjectState() override;
    void RestoreObject() override;

private:
    KeptRotations m_SaikoroObj;
};

// The cake for the cat: page 1 is making the cake; a player who holds one starts at page 2 and
// cannot page back before it.
class Answer61 : public AnswerBase {
    KISSA_COMPONENT(Answer61, AnswerBase)
protected:
    void BackUpObjectState() override;
};

}  // namespace kissa

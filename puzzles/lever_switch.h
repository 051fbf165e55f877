#pragma once
// Lever switches and slide toggles: a row of the room's 3D levers, each stepped by its
// button through neutral, one side, neutral again, the other side (values 0, 1, 2, 3) in
// 0.1 s. The values are the kind's shared input array; OK compares them with the answer
// and a wrong OK only plays the lock sound. One busy flag serves all levers of a widget.
//   tilting levers (ShikakeSwitchLock)  to absolute world angles about the Type axis (shortest turn)
//   sliding toggles (ShikakeToggleLock) along local X around m_CenterPos
// When created the widget puts every lever to the pose of its value in the array (a
// lever still moving finishes first), so after a room rebuild has zeroed the array the
// levers stand neutral and the lock checks what the player sees; the levers then stay
// bound to the array (RoomInputMirrors).
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween_ref.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

class ShikakeLeverLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeLeverLock, ShikakeCheckFrame)
public:
    static constexpr int kPoses = 4;
    static constexpr double kMoveSeconds = 0.1;

    std::vector<int> m_Answer;
    // One path per lever, in lever order.
    std::vector<std::string> m_LeverPass;

    static void bind(engine::Binder<ShikakeLeverLock>& b) {
        b.setting("m_Ango", &ShikakeLeverLock::m_Answer);
        BindHint(b, HintForm::Event);
    }

    // Lever k (0 .. N-1) tapped.
    void ButtonProc(int index);
    // Every lever's value against the first N answer entries.
    bool CheckKaito() const;

    std::span<int> Input() const { return input_; }
    bool Busy() const { return m_OnButton; }

protected:
    // `pathSetting`: the pattern of the levers' path settings ("m_SwitchButton%dPass").
    ShikakeLeverLock(size_t levers, std::span<int> input, const char* pathSetting)
        : m_Answer(levers, 0),
          m_LeverPass(levers),
          levers_(levers),
          pathSettings_(engine::NameSeries::Numbered(pathSetting, 1, int(levers))),
          input_(input) {}

    // The pose table, from the settings.
    virtual void BuildPoses() = 0;
    // Puts a lever at the pose of a value at once; it holds only the pose table, so it may
    // outlive the widget.
    using SnapFn = std::function<void(engine::SceneObject& lever, int value)>;
    virtual SnapFn Snapper() const = 0;
    // The 0.1 s motion of a lever to the pose of a value.
    virtual engine::TweenRef TweenPose(engine::SceneObject& lever, int value) const = 0;

    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    bool CheckAngo() const override { return CheckKaito(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    std::string PropsKey() const;

    std::vector<engine::ObjectHandle> m_LeverObj;
    bool m_OnButton = false;

private:
    size_t levers_;
    engine::NameSeries pathSettings_;
    std::span<int> input_;
};

// The tilting levers.
class ShikakeSwitchLock : public ShikakeLeverLock {
    KISSA_COMPONENT(ShikakeSwitchLock, ShikakeLeverLock)
public:
    static constexpr int SWITCH_NEUTRAL = 0;
    static constexpr int SWITCH_UP = 1;
    static constexpr int SWITCH_NEUTRAL2 = 2;
    static constexpr int SWITCH_DOWN = 3;
    static constexpr float kTilt = 35.f;
    enum class SwitchAngle { x = 0, y = 1, z = 2 };

    SwitchAngle Type = SwitchAngle::x;

    static void bind(engine::Binder<ShikakeSwitchLock>& b) { b.setting("Type", &ShikakeSwitchLock::Type); }

    // World Euler angles of each value.
    const std::array<glm::vec3, kPoses>& ButtonRotate() const { return m_ButtonRotate; }

protected:
    ShikakeSwitchLock(size_t levers, std::span<int> input)
        : ShikakeLeverLock(levers, input, "m_SwitchButton%dPass") {}
    void BuildPoses() override;
    SnapFn Snapper() const override;
    engine::TweenRef TweenPose(engine::SceneObject& lever, int value) const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    std::array<glm::vec3, kPoses> m_ButtonRotate{};
};

// The sliding toggles.
class ShikakeToggleLock : public ShikakeLeverLock {
    KISSA_COMPONENT(ShikakeToggleLock, ShikakeLeverLock)
public:
    static constexpr int TOGGLE_NEUTRAL = 0;
    static constexpr int TOGGLE_LEFT = 1;
    static constexpr int TOGGLE_NEUTRAL2 = 2;
    static constexpr int TOGGLE_RIGHT = 3;

    float m_CenterPos = 0.f;
    float m_MoveValue = 0.05f;

    static void bind(engine::Binder<ShikakeToggleLock>& b) {
        b.setting("m_CenterPos", &ShikakeToggleLock::m_CenterPos);
        b.setting("m_MoveValue", &ShikakeToggleLock::m_MoveValue);
    }

    // Local X of each value.
    const std::array<float, kPoses>& ButtonPos() const { return m_ButtonPos; }

protected:
    ShikakeToggleLock(size_t levers, std::span<int> input)
        : ShikakeLeverLock(levers, input, "m_ToggleButton%dPass") {}
    void BuildPoses() override;
    SnapFn Snapper() const override;
    engine::TweenRef TweenPose(engine::SceneObject& lever, int value) const override;

    std::array<float, kPoses> m_ButtonPos{};
};

struct LeverRowDecl {
    const char* name;
    int levers;
    InputSlot input;
    // Sliding toggles instead of tilting levers.
    bool slide = false;
};

template <const LeverRowDecl& D>
using LeverRowBase = std::conditional_t<D.slide, ShikakeToggleLock, ShikakeSwitchLock>;

template <const LeverRowDecl& D>
class LeverRow : public LeverRowBase<D> {
    KISSA_TEMPLATE_COMPONENT(LeverRow, LeverRowBase<D>, D.name)
public:
    LeverRow() : LeverRowBase<D>(size_t(D.levers), InputArray().Values()) {}

    static void bind(engine::Binder<LeverRow>& b) {
        b.settings(D.slide ? "m_ToggleButton%dPass" : "m_SwitchButton%dPass", 1, D.levers,
                   &LeverRow::m_LeverPass);
        b.messages("OnButton", 1, D.levers, &LeverRow::ButtonProc);
    }
    static LockInput& InputArray() { return KindInput<D>(size_t(D.levers)); }
};

KISSA_LOCK_KIND(UnitShikakeSwitch5, LeverRow, .levers = 5, .input = {"shikakeSwitch5Pass"})
KISSA_LOCK_KIND(UnitShikakeSwitch6, LeverRow, .levers = 6, .input = {"shikakeSwitch6Pass"})
KISSA_LOCK_KIND(UnitShikakeToggle5, LeverRow, .levers = 5, .input = {"shikakeToggle5Pass"}, .slide = true)

}  // namespace kissa

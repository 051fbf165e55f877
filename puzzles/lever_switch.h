#pragma once
// Lever switches and slide toggles: a row of the room's 3D levers, each stepped by its
// button through neutral, one side, neutral again, the other side (values 0, 1, 2, 3) in
// 0.1 s. The values are the kind's shared input array; OK compares them with the answer
// and a wrong OK only plays the lock sound. One busy flag serves all levers of a widget.
//   UnitShikakeSwitch5/6   tilt to absolute world angles about the Type axis (shortest turn)
//   UnitShikakeToggle5     slide along local X around m_CenterPos
// When created the widget puts every lever to the pose of its value in the array (a
// lever still moving finishes first), so after a room rebuild has zeroed the array the
// levers stand neutral and the lock checks what the player sees; the levers then stay
// bound to the array (RoomInputMirrors).
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween_ref.h"
#include "puzzles/shikake_frame.h"

namespace kissa {

class ShikakeLeverLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeLeverLock, ShikakeCheckFrame)
public:
    static constexpr int kPoses = 4;
    static constexpr double kMoveSeconds = 0.1;

    std::vector<int> m_Ango;
    int m_HintNo = 0;

    static void bind(engine::Binder<ShikakeLeverLock>& b) {
        b.setting("m_Ango", &ShikakeLeverLock::m_Ango);
        b.setting("m_HintNo", &ShikakeLeverLock::m_HintNo);
    }

    // Lever k (0 .. N-1) tapped.
    void ButtonProc(int index);
    // Every lever's value against the first N answer entries.
    bool CheckKaito() const;

    std::span<int> Input() const { return input_; }
    bool Busy() const { return m_OnButton; }

protected:
    ShikakeLeverLock(size_t levers, std::span<int> input)
        : m_Ango(levers, 0), levers_(levers), input_(input) {}

    virtual std::vector<std::string> LeverPaths() const = 0;
    virtual std::string LeverPathSetting(int index) const = 0;
    // The pose table, from the settings.
    virtual void BuildPoses() = 0;
    // Puts a lever at the pose of a value at once; it holds only the pose table, so it may
    // outlive the widget.
    using SnapFn = std::function<void(engine::SceneObject& lever, int value)>;
    virtual SnapFn Snapper() const = 0;
    // The 0.1 s motion of a lever to the pose of a value.
    virtual engine::TweenRef TweenPose(engine::SceneObject& lever, int value) const = 0;

    void InitShikake() override;
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    bool CheckAngo() const override { return CheckKaito(); }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;
    std::string PropsKey() const;

    std::vector<engine::ObjectHandle> m_LeverObj;
    bool m_OnButton = false;

private:
    size_t levers_;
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
    using ShikakeLeverLock::ShikakeLeverLock;
    void BuildPoses() override;
    SnapFn Snapper() const override;
    engine::TweenRef TweenPose(engine::SceneObject& lever, int value) const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    std::array<glm::vec3, kPoses> m_ButtonRotate{};
};

class UnitShikakeSwitch5 : public ShikakeSwitchLock {
    KISSA_COMPONENT(UnitShikakeSwitch5, ShikakeSwitchLock)
public:
    std::string m_SwitchButton1Pass;
    std::string m_SwitchButton2Pass;
    std::string m_SwitchButton3Pass;
    std::string m_SwitchButton4Pass;
    std::string m_SwitchButton5Pass;

    static void bind(engine::Binder<UnitShikakeSwitch5>& b) {
        using C = UnitShikakeSwitch5;
        b.setting("m_SwitchButton1Pass", &C::m_SwitchButton1Pass);
        b.setting("m_SwitchButton2Pass", &C::m_SwitchButton2Pass);
        b.setting("m_SwitchButton3Pass", &C::m_SwitchButton3Pass);
        b.setting("m_SwitchButton4Pass", &C::m_SwitchButton4Pass);
        b.setting("m_SwitchButton5Pass", &C::m_SwitchButton5Pass);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
    }

    UnitShikakeSwitch5();
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }

protected:
    std::vector<std::string> LeverPaths() const override {
        return {m_SwitchButton1Pass, m_SwitchButton2Pass, m_SwitchButton3Pass, m_SwitchButton4Pass,
                m_SwitchButton5Pass};
    }
    std::string LeverPathSetting(int index) const override {
        return "m_SwitchButton" + std::to_string(index + 1) + "Pass";
    }
};

class UnitShikakeSwitch6 : public ShikakeSwitchLock {
    KISSA_COMPONENT(UnitShikakeSwitch6, ShikakeSwitchLock)
public:
    std::string m_SwitchButton1Pass;
    std::string m_SwitchButton2Pass;
    std::string m_SwitchButton3Pass;
    std::string m_SwitchButton4Pass;
    std::string m_SwitchButton5Pass;
    std::string m_SwitchButton6Pass;

    static void bind(engine::Binder<UnitShikakeSwitch6>& b) {
        using C = UnitShikakeSwitch6;
        b.setting("m_SwitchButton1Pass", &C::m_SwitchButton1Pass);
        b.setting("m_SwitchButton2Pass", &C::m_SwitchButton2Pass);
        b.setting("m_SwitchButton3Pass", &C::m_SwitchButton3Pass);
        b.setting("m_SwitchButton4Pass", &C::m_SwitchButton4Pass);
        b.setting("m_SwitchButton5Pass", &C::m_SwitchButton5Pass);
        b.setting("m_SwitchButton6Pass", &C::m_SwitchButton6Pass);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
        b.message("OnButton6", &C::OnButton6);
    }

    UnitShikakeSwitch6();
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }
    void OnButton6() { ButtonProc(5); }

protected:
    std::vector<std::string> LeverPaths() const override {
        return {m_SwitchButton1Pass, m_SwitchButton2Pass, m_SwitchButton3Pass,
                m_SwitchButton4Pass, m_SwitchButton5Pass, m_SwitchButton6Pass};
    }
    std::string LeverPathSetting(int index) const override {
        return "m_SwitchButton" + std::to_string(index + 1) + "Pass";
    }
};

class UnitShikakeToggle5 : public ShikakeLeverLock {
    KISSA_COMPONENT(UnitShikakeToggle5, ShikakeLeverLock)
public:
    static constexpr int TOGGLE_NEUTRAL = 0;
    static constexpr int TOGGLE_LEFT = 1;
    static constexpr int TOGGLE_NEUTRAL2 = 2;
    static constexpr int TOGGLE_RIGHT = 3;

    std::string m_ToggleButton1Pass;
    std::string m_ToggleButton2Pass;
    std::string m_ToggleButton3Pass;
    std::string m_ToggleButton4Pass;
    std::string m_ToggleButton5Pass;
    float m_CenterPos = 0.f;
    float m_MoveValue = 0.05f;

    static void bind(engine::Binder<UnitShikakeToggle5>& b) {
        using C = UnitShikakeToggle5;
        b.setting("m_ToggleButton1Pass", &C::m_ToggleButton1Pass);
        b.setting("m_ToggleButton2Pass", &C::m_ToggleButton2Pass);
        b.setting("m_ToggleButton3Pass", &C::m_ToggleButton3Pass);
        b.setting("m_ToggleButton4Pass", &C::m_ToggleButton4Pass);
        b.setting("m_ToggleButton5Pass", &C::m_ToggleButton5Pass);
        b.setting("m_CenterPos", &C::m_CenterPos);
        b.setting("m_MoveValue", &C::m_MoveValue);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
    }

    UnitShikakeToggle5();
    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }

    // Local X of each value.
    const std::array<float, kPoses>& ButtonPos() const { return m_ButtonPos; }

protected:
    std::vector<std::string> LeverPaths() const override {
        return {m_ToggleButton1Pass, m_ToggleButton2Pass, m_ToggleButton3Pass, m_ToggleButton4Pass,
                m_ToggleButton5Pass};
    }
    std::string LeverPathSetting(int index) const override {
        return "m_ToggleButton" + std::to_string(index + 1) + "Pass";
    }
    void BuildPoses() override;
    SnapFn Snapper() const override;
    engine::TweenRef TweenPose(engine::SceneObject& lever, int value) const override;

    std::array<float, kPoses> m_ButtonPos{};
};

}  // namespace kissa

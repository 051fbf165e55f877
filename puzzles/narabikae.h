#pragma once
// Rearrangement locks: a row of room objects put in order by swapping. The first tap on a
// place lifts the object standing there, a tap on another place swaps the two (the other one
// rises higher and passes over), a tap on the lifted object's own place puts it down. The
// kind's shared array maps each place to the object standing there and changes only when a
// swap has finished; OK compares it with the answer.
//   UnitShikakeNarabikae4  four objects, start order 2 3 1 0, logs "pass = 2 3 1 0" at each OK
//                          (before the hint gate)
//   UnitShikakeNarabikae5  five objects, start order 4 2 0 1 3
// The objects are always left at rest and in step with the array: when the lock is hidden or
// destroyed a running lift is put down and a running swap is finished at once, and when the
// array is reset by a room rebuild the objects are put back in the start arrangement. Each
// place is where its object stood when the lock first met the room, each object keeps its
// own resting height.
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "puzzles/shikake_frame.h"

namespace kissa {

// Where the places of one row lie and how high each object rests; kept across visits.
struct NarabikaeLayout {
    bool ready = false;
    std::vector<glm::vec2> placeXZ;  // by place
    std::vector<float> restY;        // by object
};

class ShikakeNarabikaeLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeNarabikaeLock, ShikakeCheckFrame)
public:
    static constexpr int PICK_UP_NASHI = 9;
    static constexpr double kMoveSeconds = 0.2;

    float m_PickUpMoveValue = 0.05f;
    int m_HintNo = 0;

    static void bind(engine::Binder<ShikakeNarabikaeLock>& b) {
        b.setting("m_PickUpMoveValue", &ShikakeNarabikaeLock::m_PickUpMoveValue);
        b.setting("m_HintNo", &ShikakeNarabikaeLock::m_HintNo);
    }

    // The tap on place `buttonNo` (from 0); ignored while a lift, put-down or swap runs.
    void ButtonProc(int buttonNo);
    // The three stages of a swap with the object at place `buttonNo`.
    void ChangeObjectPosition(int buttonNo);
    void MoveDownProc(int buttonNo);
    void ChangeShikakePass(int buttonNo);
    // The rest positions of the objects as the array places them.
    void SetPosBK();

    bool Busy() const { return m_OnButton; }
    int PickUpObjNo() const { return m_PickUpObjNo; }
    // Stops what is running without touching the array and puts every object at rest where the
    // array says (the array was reset under a running motion).
    void AbandonMotion();

protected:
    ShikakeNarabikaeLock() = default;

    virtual std::span<int> Input() const = 0;
    virtual std::vector<std::string> ObjPaths() const = 0;
    virtual const std::vector<int>& Kaito() const = 0;

    void InitShikake() override;
    void onEnable() override;
    void onDisable() override;
    std::vector<int> HintEvents() const override { return {m_HintNo}; }
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    size_t Count() const { return ObjPaths().size(); }
    std::string MirrorKey() const;
    // The object standing at a place, or -1 when the array holds no object number there.
    int ObjectAt(int place) const;
    glm::vec3 RestPosition(int objNo) const;
    engine::SceneObject* Obj(int objNo) const;
    // Leaves every object at rest, finishing a running swap into the array.
    void Settle();
    void PoseAtRest();
    void KillMotions();

    std::vector<engine::ObjectHandle> m_NarabikaeObj;
    std::shared_ptr<NarabikaeLayout> m_Layout;
    std::vector<glm::vec3> m_PosBK;
    int m_PickUpObjNo = PICK_UP_NASHI;
    bool m_OnButton = false;
    glm::vec3 pickUpObjToPos{0.f};
    glm::vec3 tapObjToPos{0.f};
    // The swap in progress: the place tapped, or -1.
    int m_SwapPlace = -1;
};

class UnitShikakeNarabikae4 : public ShikakeNarabikaeLock {
    KISSA_COMPONENT(UnitShikakeNarabikae4, ShikakeNarabikaeLock)
public:
    std::string m_NarabikaeObj1Pass;
    std::string m_NarabikaeObj2Pass;
    std::string m_NarabikaeObj3Pass;
    std::string m_NarabikaeObj4Pass;
    std::vector<int> m_Kaito = std::vector<int>(4, 0);

    static void bind(engine::Binder<UnitShikakeNarabikae4>& b) {
        using C = UnitShikakeNarabikae4;
        b.setting("m_NarabikaeObj1Pass", &C::m_NarabikaeObj1Pass);
        b.setting("m_NarabikaeObj2Pass", &C::m_NarabikaeObj2Pass);
        b.setting("m_NarabikaeObj3Pass", &C::m_NarabikaeObj3Pass);
        b.setting("m_NarabikaeObj4Pass", &C::m_NarabikaeObj4Pass);
        b.setting("m_Kaito", &C::m_Kaito);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnOKButton", &C::OnOKButton);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    // Logs the order, even when the gate then closes, and checks.
    void OnOKButton();

protected:
    std::span<int> Input() const override;
    std::vector<std::string> ObjPaths() const override {
        return {m_NarabikaeObj1Pass, m_NarabikaeObj2Pass, m_NarabikaeObj3Pass, m_NarabikaeObj4Pass};
    }
    const std::vector<int>& Kaito() const override { return m_Kaito; }
};

class UnitShikakeNarabikae5 : public ShikakeNarabikaeLock {
    KISSA_COMPONENT(UnitShikakeNarabikae5, ShikakeNarabikaeLock)
public:
    std::string m_NarabikaeObj1Pass;
    std::string m_NarabikaeObj2Pass;
    std::string m_NarabikaeObj3Pass;
    std::string m_NarabikaeObj4Pass;
    std::string m_NarabikaeObj5Pass;
    std::vector<int> m_Kaito = std::vector<int>(5, 0);

    static void bind(engine::Binder<UnitShikakeNarabikae5>& b) {
        using C = UnitShikakeNarabikae5;
        b.setting("m_NarabikaeObj1Pass", &C::m_NarabikaeObj1Pass);
        b.setting("m_NarabikaeObj2Pass", &C::m_NarabikaeObj2Pass);
        b.setting("m_NarabikaeObj3Pass", &C::m_NarabikaeObj3Pass);
        b.setting("m_NarabikaeObj4Pass", &C::m_NarabikaeObj4Pass);
        b.setting("m_NarabikaeObj5Pass", &C::m_NarabikaeObj5Pass);
        b.setting("m_Kaito", &C::m_Kaito);
        b.message("OnButton1", &C::OnButton1);
        b.message("OnButton2", &C::OnButton2);
        b.message("OnButton3", &C::OnButton3);
        b.message("OnButton4", &C::OnButton4);
        b.message("OnButton5", &C::OnButton5);
    }

    void OnButton1() { ButtonProc(0); }
    void OnButton2() { ButtonProc(1); }
    void OnButton3() { ButtonProc(2); }
    void OnButton4() { ButtonProc(3); }
    void OnButton5() { ButtonProc(4); }

protected:
    std::span<int> Input() const override;
    std::vector<std::string> ObjPaths() const override {
        return {m_NarabikaeObj1Pass, m_NarabikaeObj2Pass, m_NarabikaeObj3Pass, m_NarabikaeObj4Pass,
                m_NarabikaeObj5Pass};
    }
    const std::vector<int>& Kaito() const override { return m_Kaito; }
};

}  // namespace kissa

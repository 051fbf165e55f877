#pragma once
// Rearrangement locks: a row of room objects put in order by swapping. The first tap on a
// place lifts the object standing there, a tap on another place swaps the two (the other one
// rises higher and passes over), a tap on the lifted object's own place puts it down. The
// kind's shared array maps each place to the object standing there and changes only when a
// swap has finished; OK compares it with the answer.
//   UnitShikakeNarabikae4  four objects, start order 2 3 1 0, logs "pass = 2 3 1 0" at each OK
//                          (before the hint gate)
//   UnitShikakeNarabikae5  five objects, start order 4 2 0 1 3
// (RearrangeRow, declared below)
// The objects are always left at rest and in step with the array: when the lock is hidden or
// destroyed a running lift is put down and a running swap is finished at once, and when the
// array is reset by a room rebuild the objects are put back in the start arrangement. Each
// place is where its object stood when the lock first met the room, each object keeps its
// own resting height.
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_frame.h"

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
    // One path per object, in object order.
    std::vector<std::string> m_NarabikaeObjPass;
    std::vector<int> m_Answer;

    static void bind(engine::Binder<ShikakeNarabikaeLock>& b) {
        b.setting("m_PickUpMoveValue", &ShikakeNarabikaeLock::m_PickUpMoveValue);
        BindHint(b, HintForm::Event);
    }

    // The tap on place `buttonNo` (from 0); ignored while a lift, put-down or swap runs.
    void ButtonProc(int buttonNo);
    // The three stages of a swap with the object at place `buttonNo`.
    void ChangeObjectPosition(int buttonNo);
    void MoveDownProc(int buttonNo);
    void ChangeShikakePass(int buttonNo);
    // The rest positions of the objects as the array places them.
    void SetPosBK();
    // Logs the order ("pass = 2 3 1 0"), even when the gate then closes, and checks.
    void OnOKButtonLogged();

    bool Busy() const { return m_OnButton; }
    int PickUpObjNo() const { return m_PickUpObjNo; }
    // Stops what is running without touching the array and puts every object at rest where the
    // array says (the array was reset under a running motion).
    void AbandonMotion();

protected:
    explicit ShikakeNarabikaeLock(size_t objects) : m_NarabikaeObjPass(objects), m_Answer(objects, 0) {}

    virtual std::span<int> Input() const = 0;

    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    void onEnable() override;
    void onDisable() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    size_t Count() const { return m_NarabikaeObjPass.size(); }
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

struct RearrangeRowDecl {
    const char* name;
    int objects;
    // Its reset value is the start order.
    InputSlot input;
    // Logs the order at each OK ("pass = ").
    bool logPass = false;
};

template <const RearrangeRowDecl& D>
class RearrangeRow : public ShikakeNarabikaeLock {
    KISSA_TEMPLATE_COMPONENT(RearrangeRow, ShikakeNarabikaeLock, D.name)
public:
    RearrangeRow() : ShikakeNarabikaeLock(size_t(D.objects)) {}

    static void bind(engine::Binder<RearrangeRow>& b) {
        using C = RearrangeRow;
        b.settings("m_NarabikaeObj%dPass", 1, D.objects, &C::m_NarabikaeObjPass);
        b.setting("m_Kaito", &C::m_Answer);
        b.messages("OnButton", 1, D.objects, &C::ButtonProc);
        if (D.logPass) b.message("OnOKButton", &C::OnOKButtonLogged);
    }
    static LockInput& InputArray() { return KindInput<D>(size_t(D.objects)); }

protected:
    std::span<int> Input() const override { return InputArray().Values(); }
};

inline constexpr std::array<int, 4> kNarabikae4Start{2, 3, 1, 0};
inline constexpr std::array<int, 5> kNarabikae5Start{4, 2, 0, 1, 3};

KISSA_LOCK_KIND(UnitShikakeNarabikae4, RearrangeRow, .objects = 4,
                .input = {"shikakeNarabikae4Pass", kNarabikae4Start}, .logPass = true)
KISSA_LOCK_KIND(UnitShikakeNarabikae5, RearrangeRow, .objects = 5,
                .input = {"shikakeNarabikae5Pass", kNarabikae5Start})

}  // namespace kissa

#pragma once
// Turning dials: each tap turns one room dial a step through the angle table (1/8 s, move
// lock held); the input is the dials' table positions in the kind's shared array, advanced
// at the tap. OK compares the first N positions with the answer (N dials).
// The kinds (DialRow, declared below) differ in dials, where they hang, the answer setting, the
// hint gate, the "ango = " log line and the angle table (the clock's twelve of 30 degrees).
//
// The room's own locks that turn objects a step per tap stand on the same frame,
// ShikakeDialLock: the shop's dice and the clock dials (rooms/shop/). They give it their dial
// count, where the dials hang, their input array and their own answer rule; the clock dials share
// "shikakeDial4Pass" with UnitShikakeDial4. Only DialRow makes the axis and the angle table
// settings: the room locks hold theirs in code.
// A wrong OK only plays the lock sound: the dials stay. The dials keep their rotation between
// visits, in step with the array; after a room rebuild resets the array they are turned back
// to its positions (RoomInputMirrors). The registration is per array and dial objects, so two
// kinds turning the same dials on one array are one registration.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/class_info.h"
#include "engine/scene/handle.h"
#include "puzzles/frame/dial_turn.h"
#include "puzzles/frame/lock_kind.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

// The dials' turn table unless a kind or its content gives another: eight steps of -45 degrees.
inline constexpr std::array<float, 8> kEighthTurns{0.f, -45.f, -90.f, -135.f, -180.f, -225.f, -270.f, -315.f};

class ShikakeDialLock : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeDialLock, ShikakeCheckFrame)
public:
    using DialAngle = DialAxis;

    DialAxis Type = DialAxis::x;
    std::vector<float> m_KaitenKakudo{kEighthTurns.begin(), kEighthTurns.end()};
    // The tag of the object the dials are found below, for the kinds with an m_Tag setting.
    std::string m_Tag;
    // One path per dial, in dial order.
    std::vector<std::string> m_DialPass;
    std::vector<int> m_Answer;

    // One step of dial `buttonNo` (from 0); ignored while a dial turns.
    void ButtonProc(int buttonNo);
    bool Busy() const { return m_Turn.Running(); }
    const DialTurn& Turn() const { return m_Turn; }
    // Lands a running turn on its end angle and releases the move lock.
    void FinishTurn();

protected:
    // `dials` dials, their paths named by `pathSetting` ("m_Dial%dPass"), found below the object
    // tagged m_Tag when `tagged`, else below the room.
    ShikakeDialLock(size_t dials, const char* pathSetting, bool tagged)
        : m_DialPass(dials),
          m_Answer(dials, 0),
          pathSettings_(engine::NameSeries::Numbered(pathSetting, 1, int(dials))),
          tagged_(tagged) {}

    // The kind's shared input array, one table position per dial.
    virtual LockInput& Inputs() const = 0;
    std::span<int> Input() const { return Inputs().Values(); }
    virtual const char* AnswerName() const = 0;
    // The "ango = " line of the kinds that write one (after the gate, before the comparison).
    virtual void LogAngo() const {}

    void LookUp(PropFinder& find) override;
    void InitShikake() override;
    void update() override;
    void onDisable() override;
    bool CheckAngo() const override;
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    size_t DialCount() const { return m_DialPass.size(); }
    // The tag the dials are found below.
    std::string DialRootTag() const { return tagged_ ? m_Tag : "RoomController"; }
    std::string MirrorKey() const;

    std::vector<engine::ObjectHandle> m_DialObj;
    DialTurn m_Turn;

private:
    engine::NameSeries pathSettings_;
    bool tagged_;
};

// How a kind writes its "ango = " line: not at all, "ango = 0 1 2 3 4" or "ango = 012345".
enum class AngoLog { None, Spaced, Joined };

inline constexpr std::array<float, 12> kClockAngles{0.f,   30.f,  60.f,  90.f,  120.f, 150.f,
                                                    180.f, 210.f, 240.f, 270.f, 300.f, 330.f};

struct DialRowDecl {
    const char* name;
    int dials;
    InputSlot input;
    const char* answer = "m_Ango";
    HintForm hint = HintForm::Event;
    // The dials hang below the object tagged m_Tag (a setting), else below the room.
    bool tagged = false;
    const char* pathSetting = "m_Dial%dPass";
    // The angle table when content gives none; empty: the eight steps of -45 degrees.
    std::span<const float> angles = {};
    AngoLog log = AngoLog::None;
    bool deleteItem = false;
};

template <const DialRowDecl& D>
class DialRow : public ShikakeDialLock {
    KISSA_TEMPLATE_COMPONENT(DialRow, ShikakeDialLock, D.name)
public:
    DialRow() : ShikakeDialLock(size_t(D.dials), D.pathSetting, D.tagged) {
        m_HintNo = DefaultHint(D.hint);
        if (!D.angles.empty()) m_KaitenKakudo.assign(D.angles.begin(), D.angles.end());
    }

    static void bind(engine::Binder<DialRow>& b) {
        using C = DialRow;
        b.setting("Type", &C::Type);
        b.setting("m_KaitenKakudo", &C::m_KaitenKakudo);
        if (D.tagged) b.setting("m_Tag", &C::m_Tag);
        b.settings(D.pathSetting, 1, D.dials, &C::m_DialPass);
        b.setting(D.answer, &C::m_Answer);
        BindHint(b, D.hint);
        if (D.deleteItem) BindDeleteItem(b);
        b.messages("OnButton", 1, D.dials, &C::ButtonProc);
    }
    static LockInput& InputArray() { return KindInput<D>(size_t(D.dials)); }

protected:
    LockInput& Inputs() const override { return InputArray(); }
    const char* AnswerName() const override { return D.answer; }
    void LogAngo() const override {
        if (D.log == AngoLog::None) return;
        std::string line = "ango = ";
        const std::span<int> input = Input();
        for (size_t i = 0; i < input.size(); ++i)
            line += (i && D.log == AngoLog::Spaced ? " " : "") + std::to_string(input[i]);
        engine::Log::info(line);
    }
};

KISSA_LOCK_KIND(UnitShikakeDial3, DialRow, .dials = 3, .input = {"shikakeDial3Pass"})
KISSA_LOCK_KIND(UnitShikakeDial4, DialRow, .dials = 4, .input = {"shikakeDial4Pass"}, .hint = HintForm::List,
                .tagged = true)
KISSA_LOCK_KIND(UnitShikakeDial5, DialRow, .dials = 5, .input = {"shikakeDial5Pass"}, .answer = "m_Kaito",
                .log = AngoLog::Spaced, .deleteItem = true)
KISSA_LOCK_KIND(UnitShikakeDial6, DialRow, .dials = 6, .input = {"shikakeDial6Pass"},
                .hint = HintForm::ListOfEvent0, .tagged = true, .log = AngoLog::Joined)
// The two hands of a clock; hand 0 is m_Hari1Pass.
KISSA_LOCK_KIND(UnitShikakeTokei2, DialRow, .dials = 2, .input = {"shikakeTokei2Pass"},
                .hint = HintForm::ListOfEvent0, .pathSetting = "m_Hari%dPass", .angles = kClockAngles)

}  // namespace kissa

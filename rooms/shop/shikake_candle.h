#pragma once
// The candle lock of the five candle cups in the shop's cafe corner: with the lit candle
// (CANDLE_TOUCH_FIRE) selected in the item bar, each cup tapped gets a flame and its number
// (1 to 5) goes into the next empty slot of the entry; OK compares the entry with m_Kaito, the
// order set per instance. The flames belong to the shop's room script: this lock only asks it
// to light cup i ("DispEffCandleCupFlame" + i) or to put every flame out
// ("DeleteAllEffCandleCupFlame"), so the cups lit are always the cups in the entry.
//
//   tap on cup i   ignored (no sound) without the lit candle selected, for a cup already lit,
//                  and when the lock has no answer; otherwise the tap sound, a full entry
//                  started over (every flame out), cup i lit, i written into the first empty slot
//   OK             gate and entry checked; wrong: lock sound, entry cleared, flames out;
//                  right: the frame's success (flames stay), then m_SendMsg to m_SendTag when
//                  m_OnSendMsg, "DeleteItem" m_DeleteItemNo when m_OnDeleteItem, the move on
//
// The entry has as many slots as the answer and is made afresh (flames out) every time the lock
// is created. Cups are lit once each, so an answer that repeats a cup, names one outside 1..5 or
// is longer than five can never be entered, and an empty one would open with no input: the
// validator names each of these, and such a lock never opens.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/class_info.h"
#include "puzzles/frame/shikake_frame.h"

namespace kissa {

class ShikakeCandle : public ShikakeCheckFrame {
    KISSA_COMPONENT(ShikakeCandle, ShikakeCheckFrame)
public:
    static constexpr int CUP_COUNT = 5;
    static constexpr std::array<const char*, CUP_COUNT> CONST_SEND_MESSAGE_VALUE{
        "DispEffCandleCupFlame1", "DispEffCandleCupFlame2", "DispEffCandleCupFlame3",
        "DispEffCandleCupFlame4", "DispEffCandleCupFlame5"};
    static constexpr const char* kFlamesOut = "DeleteAllEffCandleCupFlame";
    static constexpr const char* kRoomTag = "ShopController";
    static constexpr SendNames kSendNames{"m_OnSendMsg", "m_SendTag", "m_SendMsg"};

    // The cups in the order they must be lit.
    std::vector<int> m_Kaito{0, 0, 0, 0, 0};

    ShikakeCandle() { m_HintNo = DefaultHint(HintForm::List); }

    static void bind(engine::Binder<ShikakeCandle>& b) {
        using C = ShikakeCandle;
        b.setting("m_Kaito", &C::m_Kaito);
        BindHint(b, HintForm::List);
        BindSendMessage(b, kSendNames);
        BindDeleteItem(b);
        b.messages("OnButton", 1, CUP_COUNT, &C::ButtonProc);
    }

    // Cup `index` (0 to 4) tapped.
    void ButtonProc(int index);
    // Every slot empty and every flame out.
    void ClearAngo();
    // The cup number stands in some slot.
    bool CheckInputAngo(int number) const;
    bool CheckAngo() const override;

    const std::vector<int>& InputAngo() const { return m_InputAngoTBL; }

protected:
    void InitShikake() override;
    void WrongAnswerProc() override { ClearAngo(); }
    SendNames SendMessageNames() const override { return kSendNames; }
    void CheckSettings(std::vector<std::string>& faults, const ShikakeContentContext& ctx) const override;

    // Writes the cup number into the first empty slot; the caller makes room first.
    void SetAngo(int number);

    std::vector<int> m_InputAngoTBL;
};

}  // namespace kissa

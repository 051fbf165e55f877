/*
 * Opens the how-to-play board and turns its pages. The button punches its picture, then asks the
 * object tagged "UIController" for the board. Both arrows share one page-turning routine, which
 * relies on the page table and index that awake sets up.
 */
#include "services/menus/how_to_play_board.h"

#include "core/state/application_controller.h"
#include "core/support/send.h"
#include "engine/scene/object.h"
#include "services/menus/button_feedback.h"

namespace kissa {

KISSA_REGISTER(HowToPlayButton)
KISSA_REGISTER(HowToPlayBoard)

using AC = ApplicationController;

void HowToPlayButton::awake() {
    m_ImageObj = FindChild(*this, "Image", "HowToPlayButton");
}

void HowToPlayButton::OnHowToPlayButton() {
    PunchedTap(
        *this, TapSound::Tap, m_ImageObj.get(), 0.5f, 0.2,
        [] { SendToTagRequired("UIController", "DispHowToPlayBoard"); }, "HowToPlayButton");
}

void HowToPlayBoard::awake() {
    if (AC::onAspect34 || AC::onAspect4159) {
        PlaceAt(m_LeftButtonObj.get(), LEFT_BUTTON_POS_34);
        PlaceAt(m_RightButtonObj.get(), RIGHT_BUTTON_POS_34);
    }
    const engine::ObjectRef* pages[PAGE_COUNT] = {&m_Page1Obj, &m_Page2Obj, &m_Page3Obj, &m_Page4Obj,
                                                  &m_Page5Obj};
    // Table order is the ring order, and m_PageNo indexes it from 0, so page 1 is entry 0.
    for (int i = 0; i < PAGE_COUNT; ++i) m_PageObjTable[size_t(i)] = engine::ObjectHandle(pages[i]->get());
    m_PageNo = 0;
}

void HowToPlayBoard::OnLeftButton() {
    TurnPage(m_LeftButtonImageObj.get(), -1);
}

void HowToPlayBoard::OnRightButton() {
    TurnPage(m_RightButtonImageObj.get(), +1);
}

void HowToPlayBoard::TurnPage(engine::SceneObject* arrowPicture, int step) {
    // The turn runs after the punch, when the board may be gone, so the callback checks a handle
    // instead of using this.
    engine::Handle<HowToPlayBoard> self(this);
    PunchedTap(
        *this, TapSound::System, arrowPicture, 0.5f, 0.1,
        [self, step] {
            HowToPlayBoard* b = self.get();
            if (!b) return;
            // Hide the old page before the index changes, since the index finds it. Adding
            // PAGE_COUNT avoids a negative remainder: from 0, a step of -1 gives (0 - 1 + 5) % 5 =
            // 4; from 4, +1 gives 10 % 5 = 0.
            SetShown(b->m_PageObjTable[size_t(b->m_PageNo)].get(), false);
            b->m_PageNo = (b->m_PageNo + step + PAGE_COUNT) % PAGE_COUNT;
            SetShown(b->m_PageObjTable[size_t(b->m_PageNo)].get(), true);
        },
        "HowToPlayBoard");
}

void HowToPlayBoard::OnCloseButton() {
    CloseBoardAfterPunch(m_OnButton, TapSound::System, m_CloseImageObj.get(), 0.2, *this, "HowToPlayBoard");
}

}  // namespace kissa

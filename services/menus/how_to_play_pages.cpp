/*
 * Drives the animations of the how-to-play pages. Showing a page calls DispPage, which places the
 * page mark and then starts that page's own animation from a known state. Page 1 counts frame time
 * itself, while the looping pages share one base class that builds a tween sequence from steps
 * supplied by each page. Step completions show or hide the pictures, so the pictures follow the
 * pointer's timing.
 */
#include "services/menus/how_to_play_pages.h"

#include "core/state/application_controller.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "services/menus/button_feedback.h"

namespace kissa {

KISSA_REGISTER(HowToPlayPage)
KISSA_REGISTER(HowToPlayPage1)
KISSA_REGISTER(HowToPlayLoopPage)
KISSA_REGISTER(HowToPlayPage2)
KISSA_REGISTER(HowToPlayPage3)
KISSA_REGISTER(HowToPlayPage4)
KISSA_REGISTER(HowToPlayPage5)

using AC = ApplicationController;

void HowToPlayPage::DispPage() {
    if (AC::onAspect34 || AC::onAspect4159) PlaceAt(m_PageMarkObj.get(), PAGE_MARK_POS_34);
}

// ---------------------------------------------------------------- page 1: the blinking tap

void HowToPlayPage1::DispPage() {
    HowToPlayPage::DispPage();
    // Timer, picture and flag are reset together, because update picks the next picture from the
    // flag and not from what is on screen.
    m_Timer = 0.f;
    if (engine::Image* image = m_TapImage.get()) image->setSprite(m_TapOffSprite);
    m_OnTap = false;
}

void HowToPlayPage1::update() {
    m_Timer += float(engine::world().time().deltaTime);
    if (m_Timer < BLINK_SECONDS) return;
    // m_OnTap still describes the picture now showing, so the opposite one is set here and the
    // flag flips afterwards.
    if (engine::Image* image = m_TapImage.get()) image->setSprite(m_OnTap ? m_TapOffSprite : m_TapSprite);
    m_Timer = 0.f;
    m_OnTap = !m_OnTap;
}

// ---------------------------------------------------------------- pages 2 to 4: the pointer's loop

void HowToPlayLoopPage::awake() {
    sequence = engine::tweens().sequence();
    BuildSteps();
    sequence.setLoops(-1);
    // The sequence is held after being built; the restart in DispPage is what plays it.
    sequence.pause();
}

void HowToPlayLoopPage::DispPage() {
    HowToPlayPage::DispPage();
    // Hiding a page pauses its loop wherever it is, so pictures such as an opened door can still
    // be showing and must be put back before the restart.
    Reset();
    sequence.restart();
}

// Giving the pointer's current position as `to` makes the step a plain wait of `seconds` before
// `done`.
engine::TweenRef HowToPlayLoopPage::MoveStep(glm::vec2 to, double seconds, double delay,
                                             std::function<void()> done) {
    engine::TweenRef t = engine::tweens().moveLocal(m_TapImageObj.get(), {to.x, to.y, 0.f}, seconds);
    if (delay > 0) t.setDelay(delay);
    t.onComplete(std::move(done));
    return t;
}

void HowToPlayPage2::Reset() {
    PlaceAt(m_TapImageObj.get(), POINTER_START);
    SetShown(m_SelectImageObj.get(), false);
    SetShown(m_DoorObj.get(), true);
    SetShown(m_OpenDoorObj.get(), false);
}

void HowToPlayPage2::BuildSteps() {
    // The first step takes 1.0 + 1.5 s and ends with the selection, the second returns in 1.5 s
    // and opens the door, and the third holds the result for 2.0 s before the reset: 6 s in all.
    sequence.append(MoveStep(POINTER_TAP, 1.5, 1.0, Then(&HowToPlayPage2::Selected)))
        .append(MoveStep(POINTER_START, 1.5, 0, Then(&HowToPlayPage2::DoorOpened)))
        .append(MoveStep(POINTER_START, 2.0, 0, Then(&HowToPlayPage2::Reset)));
}

void HowToPlayPage2::DoorOpened() {
    SetShown(m_DoorObj.get(), false);
    SetShown(m_OpenDoorObj.get(), true);
}

void HowToPlayPage3::Reset() {
    PlaceAt(m_TapImageObj.get(), POINTER_START);
    SetShown(m_SelectImageObj.get(), false);
    SetShown(m_ScaleUpObj.get(), false);
}

void HowToPlayPage3::BuildSteps() {
    // The last two steps keep the pointer at POINTER_TAP: 1.5 s until the close-up opens, then 2.0
    // s to look at it.
    sequence.append(MoveStep(POINTER_TAP, 1.5, 1.0, Then(&HowToPlayPage3::Selected)))
        .append(MoveStep(POINTER_TAP, 1.5, 0, Then(&HowToPlayPage3::ScaledUp)))
        .append(MoveStep(POINTER_TAP, 2.0, 0, Then(&HowToPlayPage3::Reset)));
}

void HowToPlayPage4::Reset() {
    PlaceAt(m_TapImageObj.get(), POINTER_START);
    SetShown(m_SelectImage1Obj.get(), false);
    SetShown(m_SelectImage2Obj.get(), false);
    SetShown(m_ScaleUpObj.get(), false);
    SetShown(m_ScaleUpItemImageObj.get(), true);
    SetShown(m_ScaleUpJoinItemImageObj.get(), false);
}

void HowToPlayPage4::BuildSteps() {
    // Only x changes here, from -90 to -26, so the pointer slides along the bar at the first
    // item's height. Its place in the loop comes from the append below, not from being created
    // first.
    engine::TweenRef toSecond = engine::tweens().moveLocalX(m_TapImageObj.get(), POINTER_SECOND_ITEM_X, 1.5);
    toSecond.setDelay(0.5).onComplete(Then(&HowToPlayPage4::SecondSelected));
    sequence.append(MoveStep(POINTER_FIRST_ITEM, 1.5, 1.0, Then(&HowToPlayPage4::FirstSelected)))
        .append(MoveStep(POINTER_FIRST_ITEM, 1.0, 0, Then(&HowToPlayPage4::ScaledUp)))
        .append(toSecond)
        .append(MoveStep(POINTER_START, 1.5, 1.0, Then(&HowToPlayPage4::Joined)))
        .append(MoveStep(POINTER_START, 2.0, 0, Then(&HowToPlayPage4::Reset)));
}

// Swaps the two close-up pictures; Reset swaps them back for the next round.
void HowToPlayPage4::Joined() {
    SetShown(m_ScaleUpItemImageObj.get(), false);
    SetShown(m_ScaleUpJoinItemImageObj.get(), true);
}

}  // namespace kissa

/*
 * Runs the photo board: a set of slots, each empty, locked or holding a picture, one of them
 * selected and either shown large or offered for a new shot. Slot states and pictures belong to
 * ScreenShotController; the board keeps only the selection and handles to its parts. A capture
 * runs from the button through a short flash routine to the controller and comes back in
 * CaptureDone, and a deletion also ends in a callback. Until then m_OnButton holds off every
 * button but return.
 */
#include "services/photos/note_board.h"

#include <string>

#include "core/state/application_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "services/photos/screen_shot_controller.h"

namespace kissa {

KISSA_REGISTER(NoteBoard)

namespace {

// A part that was not found is skipped, so it costs only its own display; awake has already logged
// it.
void setActive(const engine::ObjectHandle& h, bool on) {
    if (engine::SceneObject* o = h.get()) o->setActive(on);
}

void sendTo(const char* tag, const char* msg, const engine::Arg& arg = {}) {
    engine::world().sendToTag(tag, msg, arg);
}

// The whole picture on the image (an empty slot shows no sprite).
void showPicture(const engine::Handle<engine::Image>& image, const engine::RuntimePicture& picture) {
    if (engine::Image* i = image.get()) i->setSprite(picture.sprite());
}

}  // namespace

void NoteBoard::awake() {
    auto find = [this](const std::string& path) {
        engine::SceneObject* o = gameObject()->find(path);
        if (!o) engine::Log::error("NoteBoard: no \"" + path + "\" below the board");
        return o;
    };
    auto image = [&find](const std::string& path) {
        engine::SceneObject* o = find(path);
        engine::Image* i = o ? o->getComponent<engine::Image>() : nullptr;
        // Logged only when the object exists, since `find` has already reported a missing one.
        if (o && !i) engine::Log::error("NoteBoard: \"" + path + "\" has no Image");
        return engine::Handle<engine::Image>(i);
    };
    screenShotController = engine::Handle<ScreenShotController>(ScreenShotController::Find());
    if (!screenShotController.get())
        engine::Log::error("NoteBoard: no photo manager (tag \"ScreenShotController\")");
    m_PhotoFrameImageObj = engine::ObjectHandle(find("PhotoFrameImage"));
    m_PhotoFrameWakuImageObj = engine::ObjectHandle(find("PhotoFrameWakuImage"));
    m_CaputureImageObj = engine::ObjectHandle(find("CaptureImage"));
    m_CaputureImage = image("CaptureImage");
    CaptureButtonObj = engine::ObjectHandle(find("CaptureButton"));
    m_ReturnButtonObj = engine::ObjectHandle(find("ReturnButton"));
    m_DeleteButtonObj = engine::ObjectHandle(find("DeleteButton"));
    for (int k = 0; k < SLOT_COUNT; ++k) {
        // Object names count from 1 and slots from 0: k = 0 looks for
        // "ThumbnailButton1/ThumbnailImage".
        const std::string button = "ThumbnailButton" + std::to_string(k + 1) + "/";
        m_ThumbnailImageObj[size_t(k)] = engine::ObjectHandle(find(button + "ThumbnailImage"));
        m_ThumbnailImage[size_t(k)] = image(button + "ThumbnailImage");
        m_LockImageObj[size_t(k)] = engine::ObjectHandle(find(button + "LockImage"));
        m_CameraImageObj[size_t(k)] = engine::ObjectHandle(find(button + "CameraImage"));
        m_ThumbnailFrameImage[size_t(k)] = image(button + "FrameImage");
    }
    m_FlashImageObj = engine::ObjectHandle(find("FlashImage"));
    setActive(m_FlashImageObj, false);
    m_MyAudioSource = engine::Handle<engine::AudioSource>(gameObject()->getComponent<engine::AudioSource>());

    // Opening.
    m_SelectThumbnailNo = 0;
    // Paints with slot 0 selected, then the loop looks for the first empty slot. With a picture in
    // slot 0 and slot 1 empty, slot 1 is selected and the board opens ready to shoot; with no
    // empty slot, slot 0 stays selected.
    SetThumbnail();
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (SlotState(k) == CONST_PIC_NASHI) {
            // The frames were coloured for slot 0, so a new selection needs them coloured again.
            m_SelectThumbnailNo = k;
            SetColorThumbnailFrameColor();
            DispCapturePhotoFrame();
            return;
        }
    DispScreenShotPhotoFrame();
    SetCaptureImage(0);
}

// Points into the controller's own array, so CaptureDone can store through it. It is null without
// a controller, which each caller tests, and is fetched anew for each use rather than kept.
std::array<engine::RuntimePicture, NoteBoard::SLOT_COUNT>* NoteBoard::Pictures() const {
    ScreenShotController* c = screenShotController.get();
    return c ? &c->GetLoadScreenShot() : nullptr;
}

int NoteBoard::SlotState(int slot) const {
    // The table is static, so states can be read even without a controller object. The slot is not
    // checked here and must be from 0 to SLOT_COUNT - 1.
    return ScreenShotController::m_ThumbnailInfo[size_t(slot)];
}

void NoteBoard::SetThumbnail() {
    auto* pictures = Pictures();
    for (int k = 0; k < SLOT_COUNT; ++k) {
        // All three pictures go off first, so a slot whose state has changed does not show two at
        // once.
        setActive(m_ThumbnailImageObj[size_t(k)], false);
        setActive(m_LockImageObj[size_t(k)], false);
        setActive(m_CameraImageObj[size_t(k)], false);
        switch (SlotState(k)) {
            case CONST_PIC_ARI:
                setActive(m_ThumbnailImageObj[size_t(k)], true);
                if (pictures) showPicture(m_ThumbnailImage[size_t(k)], (*pictures)[size_t(k)]);
                break;
            case CONST_LOCK:
                setActive(m_LockImageObj[size_t(k)], true);
                break;
            // Any other state is treated as empty, as in ThumbnailButtonProc.
            default:
                setActive(m_CameraImageObj[size_t(k)], true);
                break;
        }
    }
    SetColorThumbnailFrameColor();
}

void NoteBoard::SetColorThumbnailFrameColor() {
    for (int k = 0; k < SLOT_COUNT; ++k)
        if (engine::Image* frame = m_ThumbnailFrameImage[size_t(k)].get())
            frame->setColor(k == m_SelectThumbnailNo ? CONST_SELECT_COLOR : CONST_NOMAL_COLOR);
}

void NoteBoard::SetCaptureImage(int slot) {
    if (auto* pictures = Pictures()) showPicture(m_CaputureImage, (*pictures)[size_t(slot)]);
}

// This and DispScreenShotPhotoFrame each set the same six parts, so either works from any earlier
// state, including the blank one during a capture. A part added to one belongs in the other and in
// the list in OnCaptureButton.
void NoteBoard::DispCapturePhotoFrame() {
    setActive(m_PhotoFrameImageObj, false);
    setActive(m_PhotoFrameWakuImageObj, true);
    setActive(m_CaputureImageObj, false);
    setActive(CaptureButtonObj, true);
    setActive(m_ReturnButtonObj, true);
    setActive(m_DeleteButtonObj, false);
}

void NoteBoard::DispScreenShotPhotoFrame() {
    setActive(m_PhotoFrameImageObj, true);
    setActive(m_PhotoFrameWakuImageObj, false);
    setActive(m_CaputureImageObj, true);
    setActive(CaptureButtonObj, false);
    setActive(m_ReturnButtonObj, true);
    setActive(m_DeleteButtonObj, true);
}

void NoteBoard::OnCaptureButton() {
    if (m_OnButton) return;
    // Stays set across the wait and the controller's work. Every path out of CoCapture has to end
    // in CaptureDone, or the board takes no more shots, deletions or slot taps.
    m_OnButton = true;
    setActive(m_FlashImageObj, true);
    if (engine::AudioSource* shutter = m_MyAudioSource.get()) shutter->play();
    for (const auto* h : {&m_PhotoFrameImageObj, &m_PhotoFrameWakuImageObj, &m_CaputureImageObj,
                          &CaptureButtonObj, &m_ReturnButtonObj, &m_DeleteButtonObj})
        setActive(*h, false);
    startRoutine("CoCapture");
}

engine::Routine NoteBoard::CoCapture() {
    co_await engine::waitSeconds(0.1f);
    // The flash is hidden before the shot is asked for, which keeps it out of the picture.
    setActive(m_FlashImageObj, false);
    ScreenShotController* c = screenShotController.get();
    if (!c) {
        CaptureDone(nullptr);
        co_return;
    }
    // The callback holds a handle, not `this`, because the board may be destroyed before the
    // answer comes; the result is then dropped.
    c->CaptureScreenShot(m_SelectThumbnailNo,
                         [self = engine::Handle<NoteBoard>(this)](const engine::RuntimePicture* p) {
                             if (NoteBoard* board = self.get()) board->CaptureDone(p);
                         });
}

void NoteBoard::CaptureDone(const engine::RuntimePicture* picture) {
    // Still the slot the shot was asked for, since ThumbnailButtonProc refuses to change the
    // selection while m_OnButton is set.
    const size_t slot = size_t(m_SelectThumbnailNo);
    auto* pictures = Pictures();
    if (!picture || !picture->pixels() || !pictures) {
        // Nothing was kept: the slot is as it was, ready for another try.
        DispCapturePhotoFrame();
        m_OnButton = false;
        return;
    }
    (*pictures)[slot].set(*picture->pixels(), "photo" + std::to_string(slot + 1));
    // Only this slot's pictures change; the selection is the same, so the frame colours can stay.
    setActive(m_LockImageObj[slot], false);
    setActive(m_CameraImageObj[slot], false);
    setActive(m_ThumbnailImageObj[slot], true);
    // Shown only after the new pixels are in the array, because the sprite is taken from there.
    showPicture(m_ThumbnailImage[slot], (*pictures)[slot]);
    DispScreenShotPhotoFrame();
    SetCaptureImage(m_SelectThumbnailNo);
    m_OnButton = false;
}

void NoteBoard::OnDeleteButton() {
    if (m_OnButton) return;
    m_OnButton = true;
    // The display turns to empty at once, ahead of the file's deletion; the busy flag waits for
    // the callback.
    DispCapturePhotoFrame();
    const size_t slot = size_t(m_SelectThumbnailNo);
    setActive(m_ThumbnailImageObj[slot], false);
    setActive(m_LockImageObj[slot], false);
    setActive(m_CameraImageObj[slot], true);
    ScreenShotController* c = screenShotController.get();
    // Without a controller no callback would come to clear the flag.
    if (!c) {
        m_OnButton = false;
        return;
    }
    // The return button still works during a deletion and can destroy the board, hence the handle
    // again.
    c->DeleteFile(m_SelectThumbnailNo, [self = engine::Handle<NoteBoard>(this)] {
        if (NoteBoard* board = self.get()) board->m_OnButton = false;
    });
}

void NoteBoard::ThumbnailButtonProc(int slot) {
    // The range test comes before the selection is changed, because m_SelectThumbnailNo later
    // indexes the arrays unchecked.
    if (m_OnButton || slot < 0 || slot >= SLOT_COUNT) return;
    m_SelectThumbnailNo = slot;
    m_OnButton = true;
    SetColorThumbnailFrameColor();
    switch (SlotState(slot)) {
        case CONST_PIC_ARI:
            DispScreenShotPhotoFrame();
            SetCaptureImage(slot);
            break;
        case CONST_LOCK:
            sendTo("ScreenShotController", "DispWatchAdsScreenShotBoardUnlockThumbnail");
            Close();
            // Leaves m_OnButton set on purpose of order: the board is on its way out, so no
            // further slot tap, shot or deletion is taken.
            return;
        default:
            DispCapturePhotoFrame();
            break;
    }
    m_OnButton = false;
}

void NoteBoard::OnReturnButton() {
    Close();
}

// Both ways out, the return button and a locked slot, pass through here, so whatever the game
// screen must get back belongs in this method. Clearing onMoveLock also lets the menu button
// answer again, as it ignores taps while moves are locked.
void NoteBoard::Close() {
    sendTo("UIController", "DispMenuButton");
    sendTo("PanelWall", "DispMoveButton");
    sendTo("ItemController", "SetActiveItemSlot", engine::Arg(true));
    ApplicationController::onMoveLock = false;
    engine::world().destroy(gameObject());
}

}  // namespace kissa

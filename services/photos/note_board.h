#pragma once
// The photo notebook: the board on which the player takes, views and deletes the photos of the
// four slots (services/photos/screen_shot_controller.h). The photo manager makes it with the
// menu buttons, the photo canvas, the arrows and the item bar hidden; closing brings them back
// and clears the move lock.
//
//   - Two modes: capture (the viewfinder frame and the capture button) and view (the photo
//     frame, the selected photo and the delete button); the return button is in both.
//   - Opening selects the first empty slot in capture mode, or slot 0 in view mode when no
//     slot is empty. Thumbnail k shows slot k-1: its photo, a lock or a camera; the selected
//     slot's frame is coloured.
//   - Capture: the flash and the shutter sound (the board's own audio source, so the game's
//     sound setting does not apply), every control hidden; 0.1 s later the flash goes and the
//     manager copies the strip at the end of that frame, so neither is in the photo. When the
//     picture is kept: view mode on it; when it is not: capture mode again.
//   - Delete: capture mode on the same slot, its photo gone.
//   - A locked thumbnail closes the notebook and opens the photo-slot gate board.
//   - Busy (m_OnButton) while a capture or a deletion runs: capture, delete and the thumbnails
//     ignore taps; the return button is hidden during a capture.
//
// Template contract (paths below the root): "PhotoFrameImage", "PhotoFrameWakuImage",
// "CaptureImage" (an Image), "CaptureButton", "ReturnButton", "DeleteButton", "FlashImage",
// "ThumbnailButton1".."ThumbnailButton4" each with "ThumbnailImage" (an Image), "LockImage",
// "CameraImage" and "FrameImage" (an Image); an AudioSource on the root with the shutter clip.
// The buttons send the messages below to the root.
#include <array>

#include "engine/render/runtime_pictures.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_color.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

namespace kissa {

class ScreenShotController;

class NoteBoard : public engine::Component {
    KISSA_COMPONENT(NoteBoard, engine::Component)
public:
    static constexpr int SLOT_COUNT = 4;
    static constexpr int CONST_PIC_NASHI = 0;
    static constexpr int CONST_PIC_ARI = 1;
    static constexpr int CONST_LOCK = 2;
    static inline const glm::vec4 CONST_NOMAL_COLOR{1.f, 1.f, 1.f, 1.f};
    static inline const glm::vec4 CONST_SELECT_COLOR{108 / 255.f, 146 / 255.f, 1.f, 1.f};

    // Found when created.
    engine::Handle<ScreenShotController> screenShotController;
    engine::ObjectHandle m_PhotoFrameImageObj;
    engine::ObjectHandle m_PhotoFrameWakuImageObj;
    engine::ObjectHandle m_CaputureImageObj;
    engine::Handle<engine::Image> m_CaputureImage;
    engine::ObjectHandle CaptureButtonObj;
    engine::ObjectHandle m_ReturnButtonObj;
    engine::ObjectHandle m_DeleteButtonObj;
    std::array<engine::ObjectHandle, SLOT_COUNT> m_ThumbnailImageObj;
    std::array<engine::Handle<engine::Image>, SLOT_COUNT> m_ThumbnailImage;
    std::array<engine::ObjectHandle, SLOT_COUNT> m_LockImageObj;
    std::array<engine::ObjectHandle, SLOT_COUNT> m_CameraImageObj;
    std::array<engine::Handle<engine::Image>, SLOT_COUNT> m_ThumbnailFrameImage;
    engine::ObjectHandle m_FlashImageObj;
    engine::Handle<engine::AudioSource> m_MyAudioSource;
    int m_SelectThumbnailNo = 0;
    bool m_OnButton = false;

    static void bind(engine::Binder<NoteBoard>& b) {
        using C = NoteBoard;
        b.message("OnCaptureButton", &C::OnCaptureButton);
        b.message("OnDeleteButton", &C::OnDeleteButton);
        b.message("OnReturnButton", &C::OnReturnButton);
        b.message("OnThumbnailButton1", &C::OnThumbnailButton<0>);
        b.message("OnThumbnailButton2", &C::OnThumbnailButton<1>);
        b.message("OnThumbnailButton3", &C::OnThumbnailButton<2>);
        b.message("OnThumbnailButton4", &C::OnThumbnailButton<3>);
        b.routine("CoCapture", &C::CoCapture);
    }

    void OnCaptureButton();
    void OnDeleteButton();
    void OnReturnButton();
    template <int Slot>
    void OnThumbnailButton() {
        ThumbnailButtonProc(Slot);
    }
    void ThumbnailButtonProc(int slot);

    void DispCapturePhotoFrame();
    void DispScreenShotPhotoFrame();

protected:
    void awake() override;

private:
    std::array<engine::RuntimePicture, SLOT_COUNT>* Pictures() const;
    int SlotState(int slot) const;
    void SetThumbnail();
    void SetColorThumbnailFrameColor();
    void SetCaptureImage(int slot);
    engine::Routine CoCapture();
    void CaptureDone(const engine::RuntimePicture* picture);
    void Close();
};

}  // namespace kissa

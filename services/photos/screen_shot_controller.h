#pragma once
// The photo manager, on the object tagged "ScreenShotController": the four photo slots, their
// files "ss1.png".."ss4.png" in the data folder and their pictures, decoded once at start-up.
//
//   - Slot states (m_ThumbnailInfo): 0 open and empty, 1 holds a photo, 2 locked. They are kept
//     under "ThumbnailInfo" as four digits, slot 0 first, written (and flushed) after every
//     change; with no key every slot is locked and nothing is written. Open slots always come
//     first, since unlocking goes in slot order, so a stored value of any other form ("2200",
//     "12", "1x00") is damaged: it is logged and read as no key. In a debug build, in debug
//     mode or with adverts off every slot is open.
//   - Start-up: a slot that is not locked holds a photo when its file exists and decodes; it
//     is empty otherwise (logged when a file is there but is no picture). These corrections
//     are not written.
//   - Capture: at the end of the frame the strip of the screen that frames the room (m_RectY
//     from the bottom, m_Height tall, the whole width; by the screen's shape) is copied. Its
//     PNG is written on a worker, durably (temporary file, sync, rename, sync of the folder);
//     only then is the slot marked as holding a photo and the callback given the picture. A
//     crash between the two leaves a photo file whose slot says empty, which the next start-up
//     finds; never a slot that names a missing picture. A failed write leaves the slot as it
//     was and gives the callback nothing.
//   - Unlock (the reward of a photo-slot video): the first opens slots 0 and 1, each later one
//     the next locked slot.
//   - The camera button opens the notebook (template by the screen's shape) with the menu
//     buttons, the photo canvas, the arrows and the item bar hidden, or, while every slot is
//     locked, the photo-slot gate board.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/runtime_pictures.h"
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class ScreenShotController : public engine::Component {
    KISSA_COMPONENT(ScreenShotController, engine::Component)
public:
    static constexpr int CONST_ASPECT_916 = 0;
    static constexpr int CONST_ASPECT_34 = 1;
    static constexpr int CONST_ASPECT_919 = 2;
    static constexpr int CONST_PIC_NASHI = 0;
    static constexpr int CONST_PIC_ARI = 1;
    static constexpr int CONST_LOCK = 2;
    static constexpr int SLOT_COUNT = 4;
    static inline const std::string CONST_KEY_THUMPNAIL_INFO{"ThumbnailInfo"};

    // The picture just taken, or null when it could not be kept.
    using onCaptureScreenShotComplete = std::function<void(const engine::RuntimePicture* picture)>;
    using onDeleteFileComplete = std::function<void()>;
    using SlotStates = std::array<int, SLOT_COUNT>;

    engine::TemplateRef m_NoteBoard916Prefab;  // the notebook for 9:16 and other screens
    engine::TemplateRef m_NoteBoard34Prefab;   // for 3:4 (and 41:59) screens
    engine::TemplateRef m_NoteBoard919Prefab;  // for 9:19 (and 1:2) screens
    engine::ObjectHandle m_NoteBoardObj;       // the notebook last created
    engine::TemplateRef m_WatchAdsScreenShotBoardPrefab;
    int m_AspectSizeFlag = CONST_ASPECT_916;
    float m_Height = 0;  // pixels: the capture strip's height
    float m_RectY = 0;   // pixels: the strip's distance from the bottom of the screen
    static inline SlotStates m_ThumbnailInfo{};
    std::array<engine::RuntimePicture, SLOT_COUNT> m_ScreenShotTexture;  // shared with the notebook
    engine::RuntimePicture m_CaptureScreenShotTexture;                   // the last capture
    const std::array<std::string, SLOT_COUNT> m_FileName{"ss1.png", "ss2.png", "ss3.png", "ss4.png"};

    static void bind(engine::Binder<ScreenShotController>& b) {
        using C = ScreenShotController;
        b.setting("m_NoteBoard916Prefab", &C::m_NoteBoard916Prefab);
        b.setting("m_NoteBoard34Prefab", &C::m_NoteBoard34Prefab);
        b.setting("m_NoteBoard919Prefab", &C::m_NoteBoard919Prefab);
        b.setting("m_WatchAdsScreenShotBoardPrefab", &C::m_WatchAdsScreenShotBoardPrefab);
        b.message("OnScreenShotButton", &C::OnScreenShotButton);
        b.message("UnlockScreenShot", &C::UnlockScreenShot);
        b.message("DispWatchAdsScreenShotBoardUnlockThumbnail",
                  &C::DispWatchAdsScreenShotBoardUnlockThumbnail);
    }

    // The manager of the scene (the component on the object tagged "ScreenShotController").
    static ScreenShotController* Find();

    void OnScreenShotButton();
    void CaptureScreenShot(int slot, onCaptureScreenShotComplete callback);
    // The slot becomes empty (written), its file goes; the callback runs before this returns.
    void DeleteFile(int slot, onDeleteFileComplete callback);
    std::array<engine::RuntimePicture, SLOT_COUNT>& GetLoadScreenShot() { return m_ScreenShotTexture; }
    void UnlockScreenShot();
    void DispWatchAdsScreenShotBoardUnlockThumbnail();
    bool CheckAllLockThumbnail() const;

    // --- the rules, for the manager and its tests -------------------------------------
    // The states of a stored "ThumbnailInfo"; nullopt, with the reason, when it is damaged.
    static std::optional<SlotStates> ParseThumbnailInfo(std::string_view stored, std::string& why);
    static std::string ThumbnailInfoString(const SlotStates& states);
    // A photo-slot reward: slots 0 and 1 when all are locked, else the first locked slot.
    // False when nothing was locked.
    static bool UnlockSlots(SlotStates& states);
    struct Strip {
        int aspectSizeFlag;
        float rectY;   // from the bottom, pixels
        float height;  // pixels (the picture takes its whole part)
    };
    // The capture strip and notebook for a screen of this size (pixels).
    static Strip StripFor(int width, int height);

protected:
    void start() override;

private:
    void GetThumbnailInfo();
    void SetAspectSize();
    void JizenLoadTextureFile();
    void SaveThumbnailInfo();
    engine::Routine CoCaptureScreenShot(int slot, onCaptureScreenShotComplete callback);
    void CaptureWritten(int slot, const std::string& failure, const onCaptureScreenShotComplete& callback);
    // A board under "CanvasUI/PanelCanvas" at local position 0 (null, logged, without one).
    engine::SceneObject* OpenPanel(const engine::TemplateRef& prefab, const char* what);
};

}  // namespace kissa

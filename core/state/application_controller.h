#pragma once
// The game's whole process-wide state (flags, items, bar, settings, widget inputs),
// its saved form in the key-value store, and the start of the main scene.
// Every subsystem reads and writes the static fields directly; there is one copy.
// ApplicationController is also the component on the object tagged "ApplicationController".
#include <array>
#include <string>

#include "core/state/const.h"
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}

namespace kissa {

class ApplicationController : public engine::Component {
    KISSA_COMPONENT(ApplicationController, engine::Component)
public:
    static constexpr int EVENT_COUNT = 150;
    static constexpr int ITEM_COUNT = 50;
    static constexpr int ITEM_SLOT_COUNT = 20;
    static constexpr int EMPTY_SLOT = 99;

    // --- per-instance settings (scene content) ----------------------------------
    int setVersionNo = 0;
    int setBuildNo = 0;
    bool setNoAds = false;
    bool setOnAdsTest = false;
    bool m_OnDebug = false;

    // Found when created, under the object tagged "CanvasUI".
    engine::Handle<engine::Image> m_FadeImage;
    engine::Handle<engine::Image> m_FlashImage;

    static void bind(engine::Binder<ApplicationController>& b) {
        b.setting("setVersionNo", &ApplicationController::setVersionNo);
        b.setting("setBuildNo", &ApplicationController::setBuildNo);
        b.setting("setNoAds", &ApplicationController::setNoAds);
        b.setting("setOnAdsTest", &ApplicationController::setOnAdsTest);
        b.setting("m_OnDebug", &ApplicationController::m_OnDebug);
        b.message("DataLoadProc", &ApplicationController::DataLoadProc);
        b.message("NoSaveGameDataInit", &ApplicationController::OnNoSaveGameDataInit);
        b.message("DeleteDataProc", &ApplicationController::OnDeleteDataProc);
        b.message("LocalizeProc", &ApplicationController::OnLocalizeProc);
        b.message("FadeOut", &ApplicationController::FadeOut);
        b.message("FadeIn", &ApplicationController::FadeIn);
        b.message("FlashOut", &ApplicationController::FlashOut);
        b.message("FlashIn", &ApplicationController::FlashIn);
        b.message("DispHikidashiInfo", &ApplicationController::DispHikidashiInfo);
    }

    // --- process-wide state, in declaration order ---------------------------------
    static inline bool noAds = false;
    static inline bool OnAdsTest = false;
    static inline bool onDebugMode = false;
    static inline bool m_OnDispButtonArea = false;
    static inline int versionNo = 0;
    static inline int buildNo = 0;
    static inline int soundOn = 0;        // Const::Sound
    static inline int language = 0;       // Const::Language
    static inline float musicVolume = 0;  // 0..1
    static inline float effectVolume = 0;
    static inline bool onNewGame = false;
    static inline int saveGameOn = 0;  // Const::SaveGame
    static inline bool onAspect34 = false;
    static inline bool onAspect919 = false;
    static inline bool onAspect12 = false;
    static inline bool onAspect4159 = false;
    static inline bool onMoveLock = false;
    static inline std::array<bool, EVENT_COUNT> eventInfo{};
    static inline std::array<int, ITEM_COUNT> itemInfo{};      // Const::ItemInfo per Const::Item
    static inline std::array<int, ITEM_SLOT_COUNT> itemTBL{};  // item number per bar slot, 99 = empty
    static inline std::array<bool, EVENT_COUNT> hintInfo{};
    static inline std::array<bool, EVENT_COUNT> answerInfo{};
    static inline int hintNo = 0;
    static inline int nowScreenNo = 0;
    static inline int beforeScreenNo = 0;
    static inline int moveScreenButton = 0;  // Const::MoveScreenButton

    // The lock inputs are declared with their kinds (core/state/lock_inputs.h).

    static inline int cakeCreamType = 0;      // Const::CakeCreamType
    static inline int cakeFruitsOutType = 0;  // Const::CakeFruitsType
    static inline int cakeFruitsInType = 0;
    static inline int coinCount = 0;
    static inline int tenbinCoinCount = 0;

    // Puts every static field back to its process-start value (zeros); for tests.
    static void resetState();

    // --- saving: each writer writes its key at once and flushes -------------------
    // Sets one flag and rewrites "EventInfo"; nothing at all when the flag is already set.
    static void SaveEventInfoProc(int _eventNo);
    static void SaveEventInfoProc(int _eventNo1, int _eventNo2);
    static void SaveItemInfoProc();
    static void SaveItemTBLProc(int _TBLNo);

    // Loads the persisted state with this build's version and build numbers.
    static void LoadSavedState(int setVersion, int setBuild);
    // Resets the lock inputs; writes nothing.
    static void NoSaveGameDataInit();
    // Deletes the saved progress; settings, photos and the debug snapshot stay.
    static void DeleteDataProc();
    // Sets the localisation language from `language`.
    static void LocalizeProc();

    // The saved flag string ("1"/"0" per flag) and item string (one digit per item).
    static std::string EventInfoString(const std::array<bool, EVENT_COUNT>& flags);
    static std::string ItemInfoString();

    // --- the component's own operations ------------------------------------------
    void DataLoadProc();
    void FadeOut(float _time);
    void FadeIn(float _time);
    void FlashOut(float _time);
    void FlashIn(float _time);
    void DispHikidashiInfo() {}

protected:
    void awake() override;
    void start() override;

private:
    void OnNoSaveGameDataInit() { NoSaveGameDataInit(); }
    void OnDeleteDataProc() { DeleteDataProc(); }
    void OnLocalizeProc() { LocalizeProc(); }
};

}  // namespace kissa

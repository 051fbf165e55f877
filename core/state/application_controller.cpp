// The start of the main scene: fade images, settings into the state, load, then the
// first messages to the managers.
#include "core/state/application_controller.h"

#include "core/support/get_aspect.h"
#include "core/support/send.h"
#include "engine/adverts/advert_network.h"
#include "engine/ui/localization.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace kissa {

KISSA_REGISTER(ApplicationController)

namespace {

engine::Image* findImage(engine::SceneObject* canvas, const char* path) {
    engine::SceneObject* o = canvas ? canvas->find(path) : nullptr;
    engine::Image* img = o ? o->getComponent<engine::Image>() : nullptr;
    if (!img) engine::Log::error(std::string("ApplicationController: no image at \"CanvasUI/") + path + "\"");
    return img;
}

}  // namespace

void ApplicationController::awake() {
    engine::SceneObject* canvas = engine::world().findWithTag("CanvasUI");
    if (!canvas) engine::Log::error("ApplicationController: no object tagged \"CanvasUI\"");
    if (engine::Image* fade = findImage(canvas, "FadeUICanvas/FadeImage")) {
        m_FadeImage = engine::Handle<engine::Image>(fade);
        fade->setColor({0, 0, 0, 0});
        fade->setRaycastTarget(false);
    }
    if (engine::Image* flash = findImage(canvas, "FadeUICanvas/EscapeFlashImage")) {
        m_FlashImage = engine::Handle<engine::Image>(flash);
        flash->setColor({1, 1, 1, 0});
        flash->setRaycastTarget(false);
    }
    // A run without adverts (--no-ads) is what the no-adverts setting is.
    noAds = setNoAds || engine::adverts().settings().off;
    OnAdsTest = setOnAdsTest;
    // A debug build runs in the debug setting: the overlay, and the debug buttons on the menu.
    onDebugMode = m_OnDebug || engine::isDebugBuild();
}

void ApplicationController::start() {
    // One touch at a time: a second finger must not tap twice.
    engine::setMultiTouchEnabled(false);

    const GetAspect aspect;
    onAspect34 = aspect.CheckAspect34();
    onAspect4159 = aspect.CheckAspect4159();
    onAspect919 = aspect.CheckAspect919();
    onAspect12 = aspect.CheckAspect12();

    DataLoadProc();
    NoSaveGameDataInit();
    LocalizeProc();

    SendToTagRequired("UIController", "DispTitle");
    SendToTagRequired("AudioMixerController", "InitSoundVolume");
    if (!engine::isEditor() && !noAds) SendToTagRequired("AdController", "InitAdProc");
    if (onDebugMode) SendToTagRequired("UIController", "DispDebugUI");
    m_OnDispButtonArea = false;
}

void ApplicationController::DataLoadProc() {
    LoadSavedState(setVersionNo, setBuildNo);
}

void ApplicationController::LocalizeProc() {
    engine::localization().setLanguage(std::string(Const::Language::code(language)));
}

namespace {

// Fades in colour; the image catches taps while it covers the screen.
void fadeTo(const engine::Handle<engine::Image>& image, glm::vec3 rgb, float _time, bool toOpaque) {
    engine::Image* img = image.get();
    if (!img) return;
    if (toOpaque) {
        img->setColor({rgb, 0.0f});
        img->setRaycastTarget(true);
        engine::tweens().color(img, {rgb, 1.0f}, _time);
        return;
    }
    engine::tweens().color(img, {rgb, 0.0f}, _time).onComplete([image] {
        if (engine::Image* i = image.get()) i->setRaycastTarget(false);
    });
}

}  // namespace

void ApplicationController::FadeOut(float _time) {
    fadeTo(m_FadeImage, {0, 0, 0}, _time, true);
}
void ApplicationController::FadeIn(float _time) {
    fadeTo(m_FadeImage, {0, 0, 0}, _time, false);
}
void ApplicationController::FlashOut(float _time) {
    fadeTo(m_FlashImage, {1, 1, 1}, _time, true);
}
void ApplicationController::FlashIn(float _time) {
    fadeTo(m_FlashImage, {1, 1, 1}, _time, false);
}

}  // namespace kissa

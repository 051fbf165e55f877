/*
 * Runs the boot scene: one component picks the title by device language, one loads the main scene
 * over several frames while moving a bar, and one marks its object to outlive the change of scene.
 */
#include "core/state/boot_loading.h"

#include <algorithm>
#include <memory>

#include "core/state/const.h"
#include "engine/platform/language.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(NowLoadingTitle)
KISSA_REGISTER(NowLoading)
KISSA_REGISTER(DontDestroyObject)

void NowLoadingTitle::start() {
    const bool japanese =
        Const::Language::fromSystemLanguage(engine::systemLanguage()) == Const::Language::JAPANESE;
    // Both objects are set explicitly, so one title shows and the other hides however the scene
    // left them.
    if (engine::SceneObject* jp = m_JPNObj.get()) jp->setActive(japanese);
    if (engine::SceneObject* en = m_ENGObj.get()) en->setActive(!japanese);
}

void NowLoading::start() {
    startRoutine(CoLoadScene(), "CoLoadScene");
}

engine::Routine NowLoading::CoLoadScene() {
    co_await engine::nextFrame();
    std::shared_ptr<engine::SceneLoad> load = engine::resources().loadSceneAsync(kMainScene);
    while (!load->isDone()) {
        // The slider is looked up again each frame, and the load goes on without it. Progress 0.45
        // shows as 0.5; a final 1.0 would give about 1.11, which the clamp holds at 1.
        if (engine::Slider* bar = m_Slider.get())
            bar->setValue(std::clamp(load->progress() / 0.9f, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    // A failed load also has to count as done to get here, so failure is checked only after the
    // loop.
    if (load->failed())
        engine::Log::error(std::string("NowLoading: the scene \"") + kMainScene + "\" did not load");
}

void DontDestroyObject::awake() {
    // Done in awake so the object is already marked before NowLoading::start begins the load.
    engine::world().dontDestroyOnLoad(gameObject());
}

}  // namespace kissa

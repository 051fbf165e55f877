#pragma once
// The boot scene's loading screen: its title in Japanese or English, the loading bar that
// follows the load of the main scene "title", and objects kept across the change of scene.
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "engine/ui/slider.h"

namespace kissa {

// Shows the Japanese title exactly when the device language is Japanese (not the saved one).
class NowLoadingTitle : public engine::Component {
    KISSA_COMPONENT(NowLoadingTitle, engine::Component)
public:
    engine::ObjectRef m_JPNObj;
    engine::ObjectRef m_ENGObj;

    static void bind(engine::Binder<NowLoadingTitle>& b) {
        b.setting("m_JPNObj", &NowLoadingTitle::m_JPNObj);
        b.setting("m_ENGObj", &NowLoadingTitle::m_ENGObj);
    }

protected:
    void start() override;
};

// Loads "title" in the background; the bar shows progress / 0.9, as the engine stops at 0.9
// until the scene is ready.
class NowLoading : public engine::Component {
    KISSA_COMPONENT(NowLoading, engine::Component)
public:
    static constexpr const char* kMainScene = "title";

    engine::ComponentRef<engine::Slider> m_Slider;

    static void bind(engine::Binder<NowLoading>& b) {
        b.setting("m_Slider", &NowLoading::m_Slider);
        b.routine("CoLoadScene", &NowLoading::CoLoadScene);
    }

    engine::Routine CoLoadScene();

protected:
    void start() override;
};

// Keeps its object through the change of scene.
class DontDestroyObject : public engine::Component {
    KISSA_COMPONENT(DontDestroyObject, engine::Component)
public:
    static void bind(engine::Binder<DontDestroyObject>&) {}

protected:
    void awake() override;
};

}  // namespace kissa

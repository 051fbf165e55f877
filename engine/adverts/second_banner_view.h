#pragma once
// The second advertising network's banner, as that network ships it: a component on a scene
// object of the game's content, used through show, hide, pause and resume. It is simulated
// like the first network (engine/adverts/advert_network.h): while some banner of
// this kind is shown on an active object, a strip "SimulatedSecondBanner" lies at the top of
// the screen. Pausing stops its refresh, which nothing here shows; every call is recorded.
#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace engine {

class SecondBannerView : public Component {
    KISSA_COMPONENT(SecondBannerView, Component)
public:
    static void bind(Binder<SecondBannerView>&) {}

    void show();
    void hide();
    void pause();
    void resume();
    bool shown() const { return shown_; }
    bool paused() const { return paused_; }

protected:
    void awake() override;

private:
    bool shown_ = false;
    bool paused_ = false;
};

}  // namespace engine

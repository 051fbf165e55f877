#pragma once
// Screen 560, the mouse at table B in the cafe corner. While the mouse waits for its cake
// (flag 111 set, 70 clear) a thinking cloud hangs over it; tapping the mouse turns the cloud into
// a balloon showing a cheese cake (the first time it records flag 112: the mouse has asked), and a
// tap with the cheese cake selected hands it over (flag 70, screen 562). Once the cake is given
// and until the coin is taken (flag 71), a tap goes to the coin in its paw (screen 564).
#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace kissa {

class Screen560 : public engine::Component {
    KISSA_COMPONENT(Screen560, engine::Component)
public:
    engine::ObjectRef m_FukidashiKumoObj;    // the thinking cloud
    engine::ObjectRef m_FukidashiCheeseObj;  // the balloon with a cheese cake

    static void bind(engine::Binder<Screen560>& b) {
        b.setting("m_FukidashiKumoObj", &Screen560::m_FukidashiKumoObj);
        b.setting("m_FukidashiCheeseObj", &Screen560::m_FukidashiCheeseObj);
        b.message("OnNezumiButton", &Screen560::OnNezumiButton);
    }

    void OnNezumiButton();

protected:
    void awake() override;

private:
    void showBalloon();
};

}  // namespace kissa

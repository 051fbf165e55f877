#pragma once
// The mouse's rocking chair. At rest it stands at local (0, -50, 0). "StartAnime" sets it
// rocking, forward first: each swing goes between pitch -4 and +4 degrees (yaw -50) in 2.5 s, so
// a swing forward and back takes 5 s; "StopAnime" puts it back at rest. A long frame may carry a
// swing past its end: the swing then ends there and the next starts from its far side.
#include <glm/glm.hpp>

#include "engine/scene/class_info.h"
#include "engine/scene/component.h"

namespace kissa {

class NezumiIsu : public engine::Component {
    KISSA_COMPONENT(NezumiIsu, engine::Component)
public:
    static constexpr glm::vec3 kRest{0.f, -50.f, 0.f};
    static constexpr glm::vec3 kBack{-4.f, -50.f, 0.f};
    static constexpr glm::vec3 kForward{4.f, -50.f, 0.f};
    static constexpr float kSwingsPerSecond = 0.4f;

    bool m_OnAnime = false;  // rocking
    bool m_OnMae = false;    // the current swing goes forward (from -4 to +4)
    float m_Timer = 0.f;     // progress of the current swing, 0 to 1

    static void bind(engine::Binder<NezumiIsu>& b) {
        b.message("StartAnime", &NezumiIsu::StartAnime);
        b.message("StopAnime", &NezumiIsu::StopAnime);
    }

    void StartAnime();
    void StopAnime();

protected:
    void update() override;
};

}  // namespace kissa

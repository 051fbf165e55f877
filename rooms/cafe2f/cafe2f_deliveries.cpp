// The gate and the bird deliveries of the upstairs room script. A delivery keeps its bird and its
// basket only in its tweens' closures: the room script holds neither, so two deliveries in a row
// fly two birds and leave two baskets. The bird has no parent, so its local position is its place
// in the room. Times in the comments count from the message.
#include <string>
#include <vector>

#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"
#include "rooms/cafe2f/cafe2f_controller.h"
#include "rooms/cafe2f/cafe2f_support.h"

namespace kissa {

namespace {

using namespace cafe2f;
using C = Cafe2FController;

struct Delivery {
    engine::TemplateRef Cafe2FController::*basket;
    const char* field;
    glm::vec3 overDrop;  // path point 3
    glm::vec3 drop;      // path point 4: where the basket is let go
};

// Strawberry, muscat, kiwi, blueberry.
const Delivery kDeliveries[] = {
    {&C::m_ItemIchigoKagoTemplate,
     "m_ItemIchigoKagoTemplate",
     {-1.261f, 5.15f, -5.428f},
     {-1.261f, 4.7549f, -5.428f}},
    {&C::m_ItemMuscatKagoTemplate,
     "m_ItemMuscatKagoTemplate",
     {-0.9703f, 5.15f, -5.651f},
     {-0.9703f, 4.7549f, -5.651f}},
    {&C::m_ItemKiwiKagoTemplate,
     "m_ItemKiwiKagoTemplate",
     {-1.308f, 5.15f, -5.979f},
     {-1.308f, 4.755f, -5.979f}},
    {&C::m_ItemBlueberryKagoTemplate,
     "m_ItemBlueberryKagoTemplate",
     {-1.5743f, 5.15f, -5.688f},
     {-1.5743f, 4.7549f, -5.688f}},
};

const glm::vec3 kBirdStart{-0.272f, 7.f, -7.511f};
const glm::vec3 kBirdLow{-0.272f, 5.547f, -7.511f};
constexpr float kBirdYaw = 334.6f;
constexpr double kFlightSeconds = 5.0;

// In the foot, at the size of the foot's scale, so that the basket let go has a basket's size.
const glm::vec3 kBasketInFoot{-0.000082f, 0.000514f, -0.002687f};
const glm::vec3 kBasketInFootEuler{-99.673f, 180.f, 0.f};
constexpr float kBasketInFootScale = 0.01f;

void moveTo(int screenNo) {
    SendToTagRequired("PanelWall", "OnScreenButton", engine::Arg(screenNo));
}

}  // namespace

void Cafe2FController::OpenGateBar() {
    DispDobutsuChara();
    SendToTagRequired("AudioMixerController", "PlayOpenCafe2FGateSound");
    engine::SceneObject* bar = m_GateBarObj.get();
    if (!bar) {
        // No bar to turn: the player still reaches the open landing at the same moment.
        engine::Log::error("Cafe2FController: no gate bar to open; screen 707 follows after 0.8 s");
        startRoutine(CoMoveScreen(707, 0.8f), "CoMoveScreen");
        return;
    }
    engine::tweens().rotate(bar, {0.f, 0.f, 90.f}, 0.8).onComplete([] { moveTo(707); });
}

void Cafe2FController::HakobuBird() {
    Hakobu(0);
}

void Cafe2FController::HakobuMuscatBird() {
    Hakobu(1);
}

void Cafe2FController::HakobuKiwiBird() {
    Hakobu(2);
}

void Cafe2FController::HakobuBlueberryBird() {
    Hakobu(3);
}

void Cafe2FController::Hakobu(int basket) {
    const Delivery& d = kDeliveries[basket];
    engine::SceneObject* bird =
        Create(m_CharaBirdTemplate, "m_CharaBirdTemplate", kBirdStart, {0.f, kBirdYaw, 0.f});
    engine::SceneObject* foot = bird ? bird->find(kBirdFoot) : nullptr;
    if (bird && !foot)
        engine::Log::error(std::string("Cafe2FController: no \"") + kBirdFoot + "\" below " + bird->path());
    engine::SceneObject* kago = nullptr;
    if (foot) {
        kago = Create(this->*d.basket, d.field, glm::vec3(0.f));
        if (kago) {
            kago->setParent(foot, false);
            kago->transform().setLocalPosition(kBasketInFoot);
            kago->transform().setLocalEulerAngles(kBasketInFootEuler);
            kago->transform().setLocalScale(glm::vec3(kBasketInFootScale));
        }
    }
    SendToTagRequired("AudioMixerController", "PlayBirdSound");

    if (!bird) {
        // Nothing flies: the ordered basket is still saved and laid out by the next restore, so the
        // player is not held in the cut-scene; the basket screen follows at the usual moment.
        engine::Log::error("Cafe2FController: no bird to fly; screen 851 follows after 8 s");
        startRoutine(CoMoveScreen(851, 8.f), "CoMoveScreen");
        return;
    }
    const engine::Handle<Cafe2FController> self(this);
    const engine::ObjectHandle birdH = bird->handle();
    const engine::ObjectHandle kagoH = HandleOf(kago);
    engine::Sequence seq = engine::tweens().sequence();
    seq.append(engine::tweens()
                   .pathLocal(bird, {kBirdStart, kBirdLow, d.overDrop, d.drop}, kFlightSeconds)
                   .onComplete([self, birdH, kagoH] {
                       // Let go: the basket stays where it is in the room.
                       if (engine::SceneObject* k = kagoH.get()) k->setParent(nullptr, true);
                       if (Cafe2FController* c = self.get()) c->TobisaruBird(birdH);
                   }));
}

void Cafe2FController::TobisaruBird(const engine::ObjectHandle& birdH) {
    engine::SceneObject* bird = birdH.get();
    if (!bird) {
        moveTo(851);
        return;
    }
    engine::TweenManager& tm = engine::tweens();
    engine::Sequence seq = tm.sequence();
    seq.append(tm.moveLocalY(bird, 5.119f, 1.0));  // 5-6 s
    seq.append(tm.moveLocal(bird, {-0.39f, 5.119f, -7.45f}, 1.0))
        .join(tm.rotate(bird, {0.f, 156.71f, 0.f}, 1.0));          // 6-7 s
    seq.append(tm.moveLocalY(bird, 7.f, 1.0).onComplete([birdH] {  // 7-8 s
        if (engine::SceneObject* b = birdH.get()) engine::world().destroy(b);
        moveTo(851);
    }));
}

}  // namespace kissa

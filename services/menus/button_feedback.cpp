/*
 * Gives buttons their sound and punch before the action runs, and wraps common object calls so
 * that they accept null. A missing child is therefore logged once by FindChild, and its empty
 * handle can be passed on without a test.
 */
#include "services/menus/button_feedback.h"

#include <string>

#include "core/support/send.h"
#include "engine/platform/log.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

void PunchThen(engine::SceneObject* picture, float offset, double seconds, std::function<void()> done,
               const char* who) {
    if (!picture) {
        // In this case the action runs before PunchThen returns, so callers have to set their busy
        // flag before calling.
        engine::Log::error(std::string(who) + ": no picture to punch; acting at once");
        if (done) done();
        return;
    }
    engine::tweens().punchScale(picture, glm::vec3(offset), seconds, 1, 0.f).onComplete(std::move(done));
}

void PlayTapSound() {
    SendToTagRequired("AudioMixerController", "PlayTapSound");
}

void PlaySystemTapSound() {
    SendToTagRequired("AudioMixerController", "PlaySystemButtonTapSound");
}

void CloseBoardAfterPunch(bool& busy, TapSound sound, engine::SceneObject* picture, double seconds,
                          const engine::Component& board, const char* who, std::function<void()> before) {
    if (busy) return;
    sound == TapSound::Tap ? PlayTapSound() : PlaySystemTapSound();
    busy = true;
    // The callback captures this handle and neither busy nor board, since both are references that
    // may no longer be valid when the punch ends.
    const engine::ObjectHandle handle = board.gameObject()->handle();
    PunchThen(
        picture, 0.5f, seconds,
        [handle, before = std::move(before)] {
            // If the board went away during the punch, the before step is skipped along with the
            // destroy.
            if (!handle) return;
            if (before) before();
            DestroyObject(handle);
        },
        who);
}

void DestroyObject(const engine::ObjectHandle& obj) {
    if (engine::SceneObject* o = obj.get()) engine::world().destroy(o);
}

void PlaceAt(engine::SceneObject* obj, glm::vec2 pos) {
    if (obj) obj->transform().setLocalPosition({pos.x, pos.y, 0.f});
}

void SetShown(engine::SceneObject* obj, bool on) {
    if (obj) obj->setActive(on);
}

engine::ObjectHandle FindChild(const engine::Component& self, const char* path, const char* who) {
    engine::SceneObject* o = self.gameObject()->find(path);
    if (!o) engine::Log::error(std::string(who) + ": no \"" + path + "\" below " + self.gameObject()->path());
    return engine::ObjectHandle(o);
}

}  // namespace kissa

/*
 * Forwards a tap as a message and shows or hides the image of the child "Image", which is looked
 * up once in start.
 */
#include "core/navigation/right_button.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {

KISSA_REGISTER(RightButton)

void RightButton::start() {
    engine::SceneObject* child = gameObject()->find("Image");
    // Without the child or its image the handle is empty, and hiding does nothing.
    m_RightImage = engine::Handle<engine::Image>(child ? child->getComponent<engine::Image>() : nullptr);
}

void RightButton::OnRightButton() {
    engine::world().sendToTag("GameController", "RightButtonProc");
}

void RightButton::setImageEnabled(bool on) {
    if (engine::Image* img = m_RightImage.get()) img->setEnabled(on);
}

}  // namespace kissa

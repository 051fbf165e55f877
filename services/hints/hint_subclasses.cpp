/*
 * Lets two hints pose an object in the room through the hooks of their base class: a backup when
 * the walkthrough starts, a pose for each page shown, and a restore at the close.
 */
#include "services/hints/hint_subclasses.h"

#include "engine/scene/object.h"

namespace kissa {

KISSA_REGISTER(Hint23)
KISSA_REGISTER(Hint54)

void Hint23::BackUpObjectState() {
    m_JigsawPictureDoorObj.Keep("ShopController", {kJigsawPictureDoorPath}, Describe());
    m_JigsawPictureDoorObj.Set(0, kJigsawPictureDoorOpenEuler);
}

void Hint23::RestoreObject() {
    m_JigsawPictureDoorObj.Restore();
}

void Hint54::BackUpObjectState() {
    engine::SceneObject* tablet =
        FindRoomObject("Cafe2FController", "NoBakeStaticObj/cafe2f_tablet", Describe());
    m_TabletObj = tablet ? tablet->handle() : engine::ObjectHandle();
}

void Hint54::SetObjectState() {
    engine::SceneObject* tablet = m_TabletObj.get();
    if (!tablet) return;
    // m_PageNo counts from zero, so 2 is the third page and 4 the fifth. From 5 on neither branch
    // runs and the tablet stays as it was.
    if (m_PageNo <= 2)
        tablet->setActive(true);
    else if (m_PageNo <= 4)
        tablet->setActive(false);
}

void Hint54::RestoreObject() {
    if (engine::SceneObject* tablet = m_TabletObj.get()) tablet->setActive(true);
}

}  // namespace kissa

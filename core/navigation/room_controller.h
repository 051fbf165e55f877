#pragma once
// The room builder, on the root of the persistent room (tagged "RoomController"). "SetRoom"
// lays the room out from the saved state: pick-up objects of items never taken, objects that
// placed items have left, no looping effects, no item camera, then both room scripts rebuild
// their rooms and two drawers are restored. It is also the default receiver of the tap areas'
// and screens' configured messages.
#include <vector>

#include "engine/scene/class_info.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace kissa {

class RoomController : public engine::Component {
    KISSA_COMPONENT(RoomController, engine::Component)
public:
    // An object that shows an item placed in the room, exactly while its event is set.
    struct SetItemInfo {
        int eventNo = 0;
        engine::ObjectRef setItemObj;

        static void fields(engine::RecordBinder<SetItemInfo>& b) {
            b.field("eventNo", &SetItemInfo::eventNo);
            b.field("setItemObj", &SetItemInfo::setItemObj);
        }
    };

    // The pick-up object of each item, by item number; entries may be empty.
    std::vector<engine::ObjectRef> m_GetItemObj = std::vector<engine::ObjectRef>(30);
    std::vector<SetItemInfo> setItemInfo = std::vector<SetItemInfo>(1);

    // Found when created, below the room root.
    engine::ObjectHandle m_ItemCameraGrp;
    engine::ObjectHandle m_KurayamiCameraGrp;
    engine::ObjectHandle m_KurayamiBGObj;

    static void bind(engine::Binder<RoomController>& b) {
        using C = RoomController;
        b.setting("m_GetItemObj", &C::m_GetItemObj);
        b.setting("setItemInfo", &C::setItemInfo);
        b.message("SetRoom", &C::SetRoom);
        b.message("SetClearObject", &C::SetClearObject);
        b.message("UnDispGetItemObj", &C::UnDispGetItemObj);
        b.message("DispSetItemObj", &C::DispSetItemObj);
        b.message("UnDispSetItemObj", &C::UnDispSetItemObj);
        b.message("SetItem", &C::SetItem);
        b.message("SetEffect", &C::SetEffect);
        b.message("SetGameCamera", &C::SetGameCamera);
        b.message("SetObject", &C::SetObject);
        b.message("SetHikidashiObject", &C::SetHikidashiObject);
        b.message("InitProc", &C::InitProc);
        b.message("SetFlashRoom", &C::SetFlashRoom);
        b.message("SetCharacter", &C::SetCharacter);
        b.message("SetHirakiObject", &C::SetHirakiObject);
    }

    void SetRoom();
    // The upstairs room shows the clear scene.
    void SetClearObject();
    void UnDispGetItemObj(int itemNo);
    void DispSetItemObj(int eventNo);
    void UnDispSetItemObj(int eventNo);

    // The steps of "SetRoom".
    void SetItem();
    void SetEffect();
    void SetGameCamera();
    void SetObject();
    void SetHikidashiObject();

    void InitProc() {}
    void SetFlashRoom() {}
    void SetCharacter() {}
    void SetHirakiObject() {}

    // The pick-up object of an item, or null: an empty entry, one naming the room root, or an
    // item beyond the list.
    engine::SceneObject* GetItemObj(int itemNo) const;

protected:
    void awake() override;

private:
    void showSetItems(int eventNo, bool on);
    engine::SceneObject* entry(const engine::ObjectRef& ref) const;
};

}  // namespace kissa

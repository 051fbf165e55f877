#pragma once
// The two hints that act on the room.
//   - Hint23 (the upstairs gate): the little door of the finished jigsaw picture stands open on
//     every page, so the arrows painted in the niche behind it show; the close puts it back.
//   - Hint54 (ordering on the tablet): the tablet on the delivery counter shows on pages 1 to 3
//     and hides on pages 4 and 5, which show the tablet board's pictures instead; later pages
//     leave it; the close shows it again.
#include "services/hints/hint_base.h"
#include "services/hints/room_demo.h"

namespace kissa {

class Hint23 : public HintBase {
    KISSA_COMPONENT(Hint23, HintBase)
protected:
    void BackUpObjectState() override;
    void RestoreObject() override;

private:
    KeptRotations m_JigsawPictureDoorObj;
};

class Hint54 : public HintBase {
    KISSA_COMPONENT(Hint54, HintBase)
protected:
    void BackUpObjectState() override;
    void SetObjectState() override;
    void RestoreObject() override;

private:
    engine::ObjectHandle m_TabletObj;
};

}  // namespace kissa

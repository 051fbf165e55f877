#pragma once
// Looks a screen up in the camera table. Callers make one and ask it.
#include <string>

#include "core/navigation/screen_camera_info.h"

namespace engine {
class SceneObject;
}

namespace kissa {

class SetCameraPos {
public:
    static inline const std::string kCameraTable{"Data/RoomCameraPos"};

    ScreenCameraInfo screenCameraPos;  // kept for the record layout; unused

    // The first row of the first sheet whose screen matches; the default view (logged)
    // when there is none.
    ScreenCameraInfo ScreenPos(int screenNo);

    // The field of view for the current aspect class: 1:2, else 9:19, else the normal one.
    // A value that is not positive (an empty column, the default view's 1:2 entry) falls back
    // to the normal one, then to 90, so the camera never gets a field of view of 0.
    static float FieldOfView(const ScreenCameraInfo& info);

    // Puts the camera object at the view at once: local position, local rotation, field of view.
    // A running tween of the camera is killed first.
    static void PlaceCamera(engine::SceneObject* cameraObj, const ScreenCameraInfo& info);
};

}  // namespace kissa

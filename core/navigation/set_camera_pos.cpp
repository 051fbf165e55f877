/*
 * Turns a screen number into a camera view and puts a view on a camera object. The matching table
 * row is decoded into a record and copied into a ScreenCameraInfo; PlaceCamera then applies such a
 * view, picking one of its three fields of view by the aspect flags in ApplicationController.
 * Lookup and placing share no state, so a caller can hold a view and place it later.
 */
#include "core/navigation/set_camera_pos.h"

#include "core/state/application_controller.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_manager.h"

namespace kissa {

namespace {

ScreenCameraInfo fromRow(const Entity_CameraPos::Param& p) {
    ScreenCameraInfo info;
    info.cameraPos = {p.posx, p.posy, p.posz};
    info.cameraRotate = {p.rotatex, p.rotatey, p.rotatez};
    info.cameraFOV = p.fov;
    info.camera919FOV = p.fov919;
    info.camera12FOV = p.fov12;
    return info;
}

}  // namespace

ScreenCameraInfo SetCameraPos::ScreenPos(int screenNo) {
    engine::Resources& res = engine::resources();
    if (const engine::Json* list = res.sheetList(kCameraTable)) {
        // A linear walk, once per visit: the table is small and read rarely.
        for (const engine::Json& row : *list) {
            auto it = row.find("screen");
            // The type is tested before the value is read, so a row whose screen is missing or is
            // text is passed over and the walk goes on.
            if (it == row.end() || !it->is_number_integer() || it->get<int>() != screenNo) continue;
            std::vector<std::string> errors;
            engine::DecodeCtx ctx{res.filePath(kCameraTable, ".json"), &errors};
            Entity_CameraPos::Param p;
            engine::Codec<Entity_CameraPos::Param>::decode(row, p, ctx, "screen " + std::to_string(screenNo));
            // Decoding problems are logged but the row is still used, so one bad column does not
            // cost the whole view.
            for (auto& e : errors) engine::Log::error(e);
            return fromRow(p);
        }
    }
    engine::Log::error("SetCameraPos: no row for screen " + std::to_string(screenNo) + " in \"" +
                       kCameraTable + "\"; the camera takes the default view");
    return ScreenCameraInfo{};
}

float SetCameraPos::FieldOfView(const ScreenCameraInfo& info) {
    float fov = info.cameraFOV;
    if (ApplicationController::onAspect12)
        fov = info.camera12FOV;
    else if (ApplicationController::onAspect919)
        fov = info.camera919FOV;
    // The negated test also catches NaN, which a plain fov <= 0 would let through. With onAspect12
    // set, camera12FOV 0 and cameraFOV 60, the result is 60.
    if (!(fov > 0.f)) fov = info.cameraFOV;
    if (!(fov > 0.f)) fov = ScreenCameraInfo{}.cameraFOV;
    return fov;
}

void SetCameraPos::PlaceCamera(engine::SceneObject* cameraObj, const ScreenCameraInfo& info) {
    if (!cameraObj) return;
    // A camera tween still running (a screen left mid-move) would pull the camera off again.
    engine::tweens().killTweensOf(cameraObj);
    cameraObj->transform().setLocalPosition(info.cameraPos);
    cameraObj->transform().setLocalEulerAngles(info.cameraRotate);
    if (auto* cam = cameraObj->getComponent<engine::Camera>()) cam->setFieldOfView(FieldOfView(info));
}

}  // namespace kissa

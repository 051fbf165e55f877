#pragma once
// One view of the camera table: where the main camera stands for a screen, and its
// field of view per aspect class. The rows are the data sheet "Data/RoomCameraPos".
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/codec.h"

namespace kissa {

struct ScreenCameraInfo {
    glm::vec3 cameraPos{0.f};     // local position
    glm::vec3 cameraRotate{0.f};  // local Euler angles, degrees
    float cameraFOV = 90.f;       // screens of no special aspect class
    float camera919FOV = 99.7f;   // 9:19 screens
    float camera12FOV = 0.f;      // 1:2 screens
};

// The data sheet's layout; only the first sheet is read.
struct Entity_CameraPos {
    struct Param {
        int screen = 0;  // a screen number, or Const::CameraPos::TITLE / CLEAR
        float posx = 0, posy = 0, posz = 0;
        float rotatex = 0, rotatey = 0, rotatez = 0;
        float fov = 0, fov919 = 0, fov12 = 0;

        static void fields(engine::RecordBinder<Param>& b) {
            b.field("screen", &Param::screen);
            b.field("posx", &Param::posx);
            b.field("posy", &Param::posy);
            b.field("posz", &Param::posz);
            b.field("rotatex", &Param::rotatex);
            b.field("rotatey", &Param::rotatey);
            b.field("rotatez", &Param::rotatez);
            b.field("fov", &Param::fov);
            b.field("fov919", &Param::fov919);
            b.field("fov12", &Param::fov12);
        }
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };
    std::vector<Sheet> sheets;
};

}  // namespace kissa

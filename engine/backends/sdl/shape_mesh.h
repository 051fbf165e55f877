#pragma once
// The shapes of ShapeRenderer as triangle meshes of unit size, centred on the object:
//   box       1 x 1 x 1
//   quad      1 x 1 in the local XY plane, facing -Z (towards a camera in front of it)
//   plane     1 x 1 in the local XZ plane, facing +Y
//   sphere    diameter 1
//   cylinder  diameter 1 around the local Y axis, height 1
// The renderer's `size` scales them per axis, then the object's transform applies.
// Every triangle winds counter-clockwise seen from the side its face looks to, through the
// game's left-handed cameras, so GL's default front face holds; a mirrored model (negative
// determinant) turns that clockwise. Closed shapes (box, sphere, cylinder) skip their back
// faces where that cannot show; flat ones (quad, plane) are seen from both sides.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/shape_renderer.h"

namespace engine::sdl {

struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

MeshData makeShapeMesh(ShapeKind kind);
// A unit quad (0..1 in x and y, z 0) facing -Z, for sprites, pictures and text.
MeshData makeUnitQuad();

bool isClosedShape(ShapeKind kind);

// Whether a closed shape drawn with `model` hides its back faces from an eye at `eye` whose
// near plane reaches `nearReach` from it: only when the eye is outside the shape by more than
// that, so the near plane cannot cut the front faces open. Errs towards false (draw both sides).
bool backFacesHidden(ShapeKind kind, const glm::mat4& model, glm::vec3 eye, float nearReach);

// How far from the eye a perspective camera's near plane reaches (its corners).
float nearPlaneReach(float nearClip, float verticalFovDegrees, float aspect);

}  // namespace engine::sdl

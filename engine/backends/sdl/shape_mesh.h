#pragma once
// The shapes of ShapeRenderer as triangle meshes of unit size, centred on the object:
//   box       1 x 1 x 1
//   quad      1 x 1 in the local XY plane, facing -Z (towards a camera in front of it)
//   plane     1 x 1 in the local XZ plane, facing +Y
//   sphere    diameter 1
//   cylinder  diameter 1 around the local Y axis, height 1
// The renderer's `size` scales them per axis, then the object's transform applies.
#include <cstdint>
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

}  // namespace engine::sdl

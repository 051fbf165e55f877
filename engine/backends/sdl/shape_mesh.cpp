/*
 * Builds unit-size triangle meshes and decides when a closed one can be drawn without its back
 * faces. Flat faces go through addQuad, while the sphere and cylinder lay out grids of vertices
 * and join neighbours by index. All of them keep one winding, which back-face culling relies on.
 * The culling test works in the mesh's own unit space, taking the near plane's reach in world
 * units, as nearPlaneReach computes it.
 */
#include "engine/backends/sdl/shape_mesh.h"

#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

namespace engine::sdl {

namespace {

// Corners run o, o+du, o+du+dv, o+dv, split along the diagonal from o. The normal is stored as
// given, so callers must pass n = dv x du to match the winding: du = +X and dv = +Y go with n =
// -Z.
void addQuad(MeshData& m, glm::vec3 o, glm::vec3 du, glm::vec3 dv, glm::vec3 n) {
    auto base = uint32_t(m.vertices.size());
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        glm::vec3 p = o + du * uv[i].x + dv * uv[i].y;
        m.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, uv[i].x, uv[i].y});
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData box() {
    MeshData m;
    const float h = 0.5f;
    addQuad(m, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});  // front (-Z)
    addQuad(m, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});    // back
    addQuad(m, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0});  // left
    addQuad(m, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});    // right
    addQuad(m, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});    // top
    addQuad(m, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});  // bottom
    return m;
}

// Rows run from the bottom pole to the top. Each row holds slices + 1 vertices, the last at the
// same place as the first but with u = 1, so the texture does not run backwards across the seam.
// 32 by 16 gives 33 * 17 = 561 vertices.
MeshData sphere(int slices, int stacks) {
    MeshData m;
    const float pi = std::numbers::pi_v<float>;
    for (int j = 0; j <= stacks; ++j) {
        float v = float(j) / stacks;
        float phi = v * pi;  // from the bottom pole up
        for (int i = 0; i <= slices; ++i) {
            float u = float(i) / slices;
            float th = u * 2.f * pi;
            glm::vec3 n(-std::sin(phi) * std::sin(th), -std::cos(phi), -std::sin(phi) * std::cos(th));
            glm::vec3 p = n * 0.5f;
            m.vertices.push_back({p.x, p.y, p.z, n.x, n.y, n.z, u, v});
        }
    }
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            // a is in the lower row and b straight above it. In the pole rows one triangle of each
            // pair collapses to no area.
            auto a = uint32_t(j * (slices + 1) + i), b = a + uint32_t(slices + 1);
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return m;
}

MeshData cylinder(int slices) {
    MeshData m;
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i <= slices; ++i) {
        float u = float(i) / slices, th = u * 2.f * pi;
        glm::vec3 n(std::sin(th), 0, std::cos(th));
        for (float y : {-0.5f, 0.5f})
            m.vertices.push_back({n.x * 0.5f, y, n.z * 0.5f, n.x, 0, n.z, u, y + 0.5f});
    }
    for (int i = 0; i < slices; ++i) {
        // Vertices come in bottom and top pairs, so a is the bottom one, a + 1 the top one and a +
        // 2 the next bottom one.
        auto a = uint32_t(i * 2);
        m.indices.insert(m.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    // The caps need vertices of their own, because their normals point along Y while those of the
    // side point outwards.
    for (float y : {-0.5f, 0.5f}) {
        auto centre = uint32_t(m.vertices.size());
        float ny = y < 0 ? -1.f : 1.f;
        m.vertices.push_back({0, y, 0, 0, ny, 0, 0.5f, 0.5f});
        for (int i = 0; i <= slices; ++i) {
            float th = float(i) / slices * 2.f * pi;
            float x = std::sin(th) * 0.5f, z = std::cos(th) * 0.5f;
            m.vertices.push_back({x, y, z, 0, ny, 0, x + 0.5f, z + 0.5f});
        }
        for (int i = 0; i < slices; ++i) {
            const uint32_t p = centre + 1 + uint32_t(i), q = p + 1;
            // The two caps are seen from opposite sides, so the same rim order has to be reversed
            // for one of them.
            if (y < 0)
                m.indices.insert(m.indices.end(), {centre, p, q});
            else
                m.indices.insert(m.indices.end(), {centre, q, p});
        }
    }
    return m;
}

}  // namespace

MeshData makeShapeMesh(ShapeKind kind) {
    MeshData m;
    switch (kind) {
        case ShapeKind::Box:
            return box();
        case ShapeKind::Quad:
            addQuad(m, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
            return m;
        case ShapeKind::Plane:
            addQuad(m, {-0.5f, 0, -0.5f}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
            return m;
        case ShapeKind::Sphere:
            return sphere(32, 16);
        case ShapeKind::Cylinder:
            return cylinder(32);
    }
    return box();
}

bool isClosedShape(ShapeKind kind) {
    return kind == ShapeKind::Box || kind == ShapeKind::Sphere || kind == ShapeKind::Cylinder;
}

bool backFacesHidden(ShapeKind kind, const glm::mat4& model, glm::vec3 eye, float nearReach) {
    if (!isClosedShape(kind)) return false;
    const glm::mat3 linear(model);
    // Written as a negated comparison so that a NaN determinant is refused too. A flattened model
    // has no usable inverse.
    if (!(std::fabs(glm::determinant(linear)) > 1e-12f)) return false;
    const glm::mat3 inv = glm::inverse(linear);
    // The eye in the shape's unit space, and its distance to the unit box around every shape.
    const glm::vec3 local = inv * (eye - glm::vec3(model[3]));
    // Zero when the eye is inside the box; local (2, 0, 0) gives 1.5.
    const float outside = glm::length(glm::max(glm::abs(local) - glm::vec3(0.5f), glm::vec3(0.f)));
    // A unit of local distance is at least 1/|inv| (Frobenius, above the largest stretch) in the world.
    float norm = 0.f;
    for (int c = 0; c < 3; ++c) norm += glm::dot(inv[c], inv[c]);
    norm = std::sqrt(norm);
    if (!std::isfinite(norm) || !std::isfinite(outside)) return false;
    // With an identity model norm is about 1.73, so a reach of 0.1 asks for about 0.175: an eye 2
    // from the centre along an axis passes with 1.5, one at 0.6 fails with 0.1.
    return outside > nearReach * norm * 1.01f + 1e-5f;  // a hair over, for rounding
}

// The length of the vector to a near plane corner, near * (t * aspect, t, 1). A clip of 0.1 at 90
// degrees and aspect 1 has t = 1 and reaches about 0.173.
float nearPlaneReach(float nearClip, float fovDegrees, float aspect) {
    const float t = std::tan(glm::radians(fovDegrees) * 0.5f);
    return nearClip * std::sqrt(1.f + t * t * (1.f + aspect * aspect));
}

MeshData makeUnitQuad() {
    MeshData m;
    addQuad(m, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    return m;
}

}  // namespace engine::sdl

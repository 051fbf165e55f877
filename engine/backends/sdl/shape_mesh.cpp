#include "engine/backends/sdl/shape_mesh.h"

#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

namespace engine::sdl {

namespace {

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
        auto a = uint32_t(i * 2);
        m.indices.insert(m.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    for (float y : {-0.5f, 0.5f}) {
        auto centre = uint32_t(m.vertices.size());
        float ny = y < 0 ? -1.f : 1.f;
        m.vertices.push_back({0, y, 0, 0, ny, 0, 0.5f, 0.5f});
        for (int i = 0; i <= slices; ++i) {
            float th = float(i) / slices * 2.f * pi;
            float x = std::sin(th) * 0.5f, z = std::cos(th) * 0.5f;
            m.vertices.push_back({x, y, z, 0, ny, 0, x + 0.5f, z + 0.5f});
        }
        for (int i = 0; i < slices; ++i)
            m.indices.insert(m.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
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

MeshData makeUnitQuad() {
    MeshData m;
    addQuad(m, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    return m;
}

}  // namespace engine::sdl

#pragma once
// Small owners of GL objects: programs with their uniform locations, meshes, textures.
// Every one of them must be destroyed while its GL context is current.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>

#include "engine/backends/sdl/gl.h"
#include "engine/backends/sdl/shape_mesh.h"

namespace engine::sdl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's or linker's log in `error`.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void use() const { glUseProgram(id_); }
    GLint loc(const char* name);

    void set(const char* name, int v) { glUniform1i(loc(name), v); }
    void set(const char* name, float v) { glUniform1f(loc(name), v); }
    void set(const char* name, const glm::vec3& v) { glUniform3fv(loc(name), 1, &v.x); }
    void set(const char* name, const glm::vec4& v) { glUniform4fv(loc(name), 1, &v.x); }
    void set(const char* name, const glm::mat3& m) { glUniformMatrix3fv(loc(name), 1, GL_FALSE, &m[0][0]); }
    void set(const char* name, const glm::mat4& m) { glUniformMatrix4fv(loc(name), 1, GL_FALSE, &m[0][0]); }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void upload(const MeshData& data);
    void draw() const;

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei count_ = 0;
};

struct GlTexture {
    GLuint id = 0;
    int width = 0, height = 0;
};

// Uploads RGBA8 pixels, rows top to bottom (shaders flip v), premultiplying alpha unless
// the pixels already are.
GlTexture uploadTexture(const uint8_t* rgba, int width, int height, bool mipmaps, bool premultiplied);
void deleteTexture(GlTexture& t);

}  // namespace engine::sdl

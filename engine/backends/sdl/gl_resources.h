#pragma once
// Small owners of GL objects: programs with their uniform locations, meshes, textures;
// and the GL state a frame changes, set only where it differs.
// Every one of them must be destroyed while its GL context is current.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/sdl/gl.h"
#include "engine/backends/sdl/shape_mesh.h"
#include "engine/backends/sdl/view_mapping.h"

namespace engine::sdl {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's or linker's log in `error`.
    bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
    GLuint id() const { return id_; }
    // Looked up once at start; -1 for a name the program does not use.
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
    GLuint vertexArray() const { return vao_; }
    GLsizei indexCount() const { return count_; }

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei count_ = 0;
};

struct GlTexture {
    GLuint id = 0;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel's alpha is 255: drawn without blending
};

// Uploads RGBA8 pixels, rows top to bottom (shaders flip v), premultiplying alpha unless
// the pixels already are.
GlTexture uploadTexture(const uint8_t* rgba, int width, int height, bool mipmaps, bool premultiplied);
void deleteTexture(GlTexture& t);
// The next smaller mipmap level of RGBA8 pixels w x h: each texel the mean of the 2x2 under it.
void halveTexture(const std::vector<uint8_t>& src, int w, int h, std::vector<uint8_t>& out);

enum class FaceCull { None, Back, Front };

// The states a frame sets, each passed to GL only when it changes, with the number of
// changes and draw calls since the last reset. After reset() nothing is assumed known.
class GlState {
public:
    void reset();
    void program(const GlProgram& p);
    void texture(GLuint id);
    void blend(bool on);
    void depthTest(bool on);
    void depthWrite(bool on);
    // Which faces are skipped, and whether front faces wind clockwise on screen (a mirrored model).
    void cull(FaceCull c, bool clockwiseFront = false);
    // nullopt: no scissor.
    void scissor(const std::optional<PixelRect>& r);
    void drawMesh(const GpuMesh& m);

    int changes() const { return changes_; }
    int drawCalls() const { return draws_; }

private:
    template <typename T>
    bool differs(std::optional<T>& known, const T& v);

    std::optional<GLuint> program_, texture_, vao_;
    std::optional<bool> blend_, depthTest_, depthWrite_, cullOn_, clockwise_;
    std::optional<FaceCull> cullFace_;
    std::optional<std::optional<PixelRect>> scissor_;
    int changes_ = 0, draws_ = 0;
};

}  // namespace engine::sdl

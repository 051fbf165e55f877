/*
 * Turns shader sources, mesh data and pixels into GL objects, and passes state changes on to GL
 * only when they differ from the last value set. Programs and meshes meet at three fixed attribute
 * slots: build() binds names to 0, 1 and 2 and upload() fills the same ones, so a change to one
 * side needs the other. GlState knows only what goes through it. For that reason uploadTexture()
 * puts back the texture binding it found, while GpuMesh::upload() leaves no vertex array bound,
 * which GlState does not notice.
 */
#include "engine/backends/sdl/gl_resources.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::sdl {

namespace {

// Returns 0 after a failed compile, with the shader already deleted and the log in `error`, so the
// caller has nothing to free.
GLuint compile(GLenum kind, const char* src, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

// `src` must hold w * h * 4 bytes, and `out` must be another vector, since it is overwritten
// before the reading starts. Sizes round down but stay at least 1: a width of 5 gives 2 texels,
// which read columns 0-1 and 2-3, and column 4 is left out. The + 2 rounds the mean to the nearest
// value, so 0, 0, 1, 1 gives (2 + 2) / 4 = 1.
void halveTexture(const std::vector<uint8_t>& src, int w, int h, std::vector<uint8_t>& out) {
    const int ow = std::max(1, w / 2), oh = std::max(1, h / 2);
    out.assign(size_t(ow) * size_t(oh) * 4, 0);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            // The 2x2 texels under this one; a side of one texel repeats it.
            const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
            const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int px, int py) {
                    return unsigned(src[(size_t(py) * size_t(w) + size_t(px)) * 4 + c]);
                };
                out[(size_t(y) * size_t(ow) + size_t(x)) * 4 + c] =
                    uint8_t((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
            }
        }
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* vs, const char* fs, std::string& error) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return false;
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        glDeleteShader(v);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    // Bound locations take effect at the next link, so these calls must come before glLinkProgram.
    glBindAttribLocation(id_, 0, "aPos");
    glBindAttribLocation(id_, 1, "aNormal");
    glBindAttribLocation(id_, 2, "aUv");
    glLinkProgram(id_);
    // The program still has both shaders attached, so GL only marks them here and frees them along
    // with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log - 1, nullptr, log);
        error = std::string("link: ") + log;
        return false;
    }
    return true;
}

// A -1 is cached too, so an unused name asks GL only once. Call this after build() has succeeded,
// or a failed lookup would be kept.
GLint GlProgram::loc(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end()) return it->second;
    GLint l = glGetUniformLocation(id_, name);
    locations_.emplace(name, l);
    return l;
}

GpuMesh::~GpuMesh() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::upload(const MeshData& m) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
    }
    // The vertex array records the index buffer binding and the attribute pointers set below, so
    // it has to be bound first. A later upload refills the same buffers, and the vertex array's id
    // stays valid.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size() * sizeof(MeshVertex)), m.vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
    glBindVertexArray(0);
    count_ = GLsizei(m.indices.size());
}

GlTexture uploadTexture(const uint8_t* rgba, int w, int h, bool mipmaps, bool premultiplied) {
    GlTexture t;
    // A null pointer or an empty size gives a texture with id 0, which deleteTexture() accepts.
    if (!rgba || w <= 0 || h <= 0) return t;
    const size_t bytes = size_t(w) * size_t(h) * 4;
    t.opaque = true;
    for (size_t i = 3; i < bytes && t.opaque; i += 4) t.opaque = rgba[i] == 255;
    std::vector<uint8_t> pm;
    if (!premultiplied) {
        // Premultiplied, so that filtering never bleeds the colour of transparent pixels.
        pm.assign(rgba, rgba + bytes);
        // The + 127 rounds to the nearest value: 200 at alpha 128 becomes (25600 + 127) / 255 =
        // 100. Alpha itself is left as it is.
        for (size_t i = 0; i < pm.size(); i += 4) {
            unsigned a = pm[i + 3];
            for (int c = 0; c < 3; ++c) pm[i + c] = uint8_t((pm[i + c] * a + 127) / 255);
        }
        rgba = pm.data();
    }
    // Uploads may come in the middle of a frame: the texture bound for drawing stays bound.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        // Made here rather than by glGenerateMipmap, which a software GL first compiles a
        // shader for: a tenth of a second at start.
        int level = 0, lw = w, lh = h;
        // `rgba` points at premultiplied pixels by now, so transparent texels add no colour to the
        // means. A 5 x 3 image gets levels of 2 x 1 and 1 x 1, which leaves `level` at 2; a 1 x 1
        // image skips the loop.
        std::vector<uint8_t> cur(rgba, rgba + bytes), next;
        while (lw > 1 || lh > 1) {
            halveTexture(cur, lw, lh, next);
            lw = std::max(1, lw / 2), lh = std::max(1, lh / 2);
            glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, lw, lh, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
            cur.swap(next);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    t.width = w;
    t.height = h;
    return t;
}

void deleteTexture(GlTexture& t) {
    if (t.id) glDeleteTextures(1, &t.id);
    t = {};
}

// Needed after GL state was changed directly: the next call of each setter then reaches GL again.
// The counters go back to zero as well, so read them first.
void GlState::reset() {
    *this = GlState();
}

// Stores the value before GL has it, so a caller that gets true must make the GL call. An empty
// `known` differs from every value, false and 0 included.
template <typename T>
bool GlState::differs(std::optional<T>& known, const T& v) {
    if (known && *known == v) return false;
    known = v;
    ++changes_;
    return true;
}

void GlState::program(const GlProgram& p) {
    if (differs(program_, p.id())) glUseProgram(p.id());
}

void GlState::texture(GLuint id) {
    if (!differs(texture_, id)) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
}

void GlState::blend(bool on) {
    if (differs(blend_, on)) on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

void GlState::depthTest(bool on) {
    if (differs(depthTest_, on)) on ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
}

void GlState::depthWrite(bool on) {
    if (differs(depthWrite_, on)) glDepthMask(on ? GL_TRUE : GL_FALSE);
}

// Face and winding are left alone while culling is off, as GL keeps them. After a reset, Back,
// None, Back with the same winding counts 3, 1 and 1 changes.
void GlState::cull(FaceCull c, bool clockwiseFront) {
    if (differs(cullOn_, c != FaceCull::None))
        c != FaceCull::None ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    if (c == FaceCull::None) return;
    if (differs(cullFace_, c)) glCullFace(c == FaceCull::Back ? GL_BACK : GL_FRONT);
    if (differs(clockwise_, clockwiseFront)) glFrontFace(clockwiseFront ? GL_CW : GL_CCW);
}

void GlState::scissor(const std::optional<PixelRect>& r) {
    // Read before differs() overwrites the old value. An unknown state counts as off, so the first
    // rectangle after a reset also enables the test; moving from one rectangle to another only
    // calls glScissor.
    const bool wasOn = scissor_ && *scissor_;
    if (!differs(scissor_, r)) return;
    if (!r) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    if (!wasOn) glEnable(GL_SCISSOR_TEST);
    glScissor(r->x, r->y, r->w, r->h);
}

// The null pointer is offset 0 in the index buffer that the vertex array recorded at upload.
void GlState::drawMesh(const GpuMesh& m) {
    if (differs(vao_, m.vertexArray())) glBindVertexArray(m.vertexArray());
    glDrawElements(GL_TRIANGLES, m.indexCount(), GL_UNSIGNED_INT, nullptr);
    ++draws_;
}

}  // namespace engine::sdl

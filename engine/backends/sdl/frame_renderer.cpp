/*
 * Draws a world through OpenGL into the window or an offscreen buffer of the logical size. init
 * must succeed first, since the public drawing calls do nothing until ready_ is set. drawFrame
 * then sets the target and scale, gathers the lights, draws the cameras below the overlay depth,
 * the canvases, the remaining cameras and last the letterbox bars. Cameras sort their shapes and
 * sprites into opaque_ and later_, while canvases are walked as a tree by drawUi. Target, scale,
 * viewports and the state tracked by gl_ are shared members that hold for one frame.
 */
#include "engine/backends/sdl/frame_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_scene.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::sdl {

namespace {

// Must equal the array sizes written in the lit shaders, because drawCamera uploads up to this
// many entries.
constexpr int kMaxLights = 8;
// Bounds the size of a text picture in pixels; drawText stretches the picture for anything larger.
constexpr int kMaxTextPixels = 400;

// Every colour leaves the shaders premultiplied by its alpha.
const char* kLitVs = R"(#version 330 core
in vec3 aPos; in vec3 aNormal; in vec2 aUv;
uniform mat4 uMvp; uniform mat4 uModel; uniform mat3 uNormalMat;
out vec3 vWorld; out vec3 vNormal;
void main() {
    vWorld = (uModel * vec4(aPos, 1.0)).xyz;
    vNormal = uNormalMat * aNormal;
    gl_Position = uMvp * vec4(aPos, 1.0);
})";

// A positional light fades with the square of the remaining share of its range: at range 10 and
// distance 5, k is 0.5 and the light counts a quarter. The 1e-4 floors keep a zero distance or
// range from dividing by zero.
const char* kLitFs = R"(#version 330 core
in vec3 vWorld; in vec3 vNormal;
uniform vec4 uColor; uniform vec3 uEmission; uniform vec3 uAmbient; uniform vec3 uEye;
uniform int uLightCount;
uniform vec4 uLightPos[8];   // w 0: direction the light shines along; w 1: position
uniform vec3 uLightColor[8];
uniform float uLightRange[8];
out vec4 oColor;
void main() {
    vec3 n = normalize(vNormal);
    // Faces are lit from the side the eye sees, so flat shapes light up from both sides.
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l;
        float att = 1.0;
        if (uLightPos[i].w == 0.0) {
            l = -normalize(uLightPos[i].xyz);
        } else {
            vec3 d = uLightPos[i].xyz - vWorld;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float k = clamp(1.0 - dist / max(uLightRange[i], 1e-4), 0.0, 1.0);
            att = k * k;
        }
        light += uLightColor[i] * max(dot(n, l), 0.0) * att;
    }
    vec3 rgb = uColor.rgb * light + uEmission;
    oColor = vec4(rgb * uColor.a, uColor.a);
})";

// Flat faces under directional lights only: every point of a face is lit alike, so the light
// is worked out once a vertex (as the per-pixel shader would) and not interpolated. This is
// most of the frame's pixels (walls, floors, furniture), at a fraction of their cost.
const char* kFaceLitVs = R"(#version 330 core
in vec3 aPos; in vec3 aNormal; in vec2 aUv;
uniform mat4 uMvp; uniform mat4 uModel; uniform mat3 uNormalMat;
uniform vec3 uAmbient; uniform vec3 uEye;
uniform int uLightCount;
uniform vec4 uLightPos[8];   // directions the lights shine along
uniform vec3 uLightColor[8];
flat out vec3 vLight;
void main() {
    vec3 world = (uModel * vec4(aPos, 1.0)).xyz;
    vec3 n = normalize(uNormalMat * aNormal);
    if (dot(n, uEye - world) < 0.0) n = -n;
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i)
        light += uLightColor[i] * max(dot(n, -normalize(uLightPos[i].xyz)), 0.0);
    vLight = light;
    gl_Position = uMvp * vec4(aPos, 1.0);
})";

const char* kFaceLitFs = R"(#version 330 core
flat in vec3 vLight;
uniform vec4 uColor; uniform vec3 uEmission;
out vec4 oColor;
void main() {
    vec3 rgb = uColor.rgb * vLight + uEmission;
    oColor = vec4(rgb * uColor.a, uColor.a);
})";

const char* kUnlitVs = R"(#version 330 core
in vec3 aPos; in vec3 aNormal; in vec2 aUv;
uniform mat4 uMvp;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uMvp * vec4(aPos, 1.0);
})";

// The texel is taken as premultiplied, so the tint's alpha must scale its colour as well as its
// alpha. A white tint at 0.5 halves all four channels.
const char* kUnlitFs = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex; uniform vec4 uColor;
out vec4 oColor;
void main() {
    vec4 t = texture(uTex, vec2(vUv.x, 1.0 - vUv.y));   // textures are stored top row first
    oColor = t * vec4(uColor.rgb * uColor.a, uColor.a);
})";

// A light disc with a darker rim, its edges softened over one pixel. For size 64 the centre is
// 31.5, the outer radius 31 and the rim starts at 27: the middle has shade 255, distance 29 has
// shade 150 at full alpha, and distance 31 has alpha 128.
std::vector<uint8_t> knobPixels(int size) {
    std::vector<uint8_t> px(size_t(size) * size_t(size) * 4);
    const float c = (size - 1) * 0.5f, outer = size * 0.5f - 1.f, ring = outer - std::max(2.f, size / 16.f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x - c, y - c);
            float a = std::clamp(outer - d + 0.5f, 0.f, 1.f);
            float inner = std::clamp(ring - d + 0.5f, 0.f, 1.f);
            uint8_t shade = uint8_t(std::lround(150 + 105 * inner));
            uint8_t* p = &px[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = shade;
            p[3] = uint8_t(std::lround(a * 255));
        }
    return px;
}

// NaN and infinity become 0 before the clamp, which would not reliably remove a NaN. A colour with
// a broken alpha therefore counts as invisible and is skipped by the callers that test alpha.
glm::vec4 finite(glm::vec4 c) {
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(c[i])) c[i] = 0.f;
    return glm::clamp(c, glm::vec4(0.f), glm::vec4(1.f));
}

}  // namespace

// The lights in the layout the shaders take, as parallel arrays uploaded whole. In pos, w 0 marks
// a direction and w 1 a position.
struct FrameRenderer::Lights {
    int count = 0;
    glm::vec4 pos[kMaxLights];
    glm::vec3 colour[kMaxLights];
    float range[kMaxLights];
    glm::vec3 ambient;
};

// One shape or sprite a camera draws this frame.
struct FrameRenderer::ShapeDraw {
    // Exactly one of shape and sprite is set; drawCamera tells the two kinds apart by which
    // pointer is not null.
    ShapeRenderer* shape = nullptr;  // or
    SpriteRenderer* sprite = nullptr;
    glm::mat4 model{1.f};
    glm::vec4 colour{1.f};
    float depth = 0.f;  // along the camera's view: of its centre; for opaque shapes, of its far side
    // closed lets the back faces be culled; mirrored says the model matrix turns the winding
    // round.
    bool closed = false, mirrored = false;
    bool perFace = false;  // lit once a vertex
};

// GL gives location -1 for a uniform the program lacks. The once-a-vertex shader has no
// uLightRange, which is why drawCamera tests that location before the upload.
bool FrameRenderer::LitProgram::build(const char* vs, const char* fs, std::string& error) {
    if (!program.build(vs, fs, error)) return false;
    mvp = program.loc("uMvp"), model = program.loc("uModel"), normalMat = program.loc("uNormalMat");
    color = program.loc("uColor"), emission = program.loc("uEmission"), ambient = program.loc("uAmbient");
    eye = program.loc("uEye"), lightCount = program.loc("uLightCount"), lightPos = program.loc("uLightPos");
    lightColor = program.loc("uLightColor"), lightRange = program.loc("uLightRange");
    return true;
}

FrameRenderer::FrameRenderer(glm::ivec2 logical, RenderSettings s)
    : logical_(logical), settings_(std::move(s)) {}

// Deleting GL objects needs their context, so the renderer must go before the context does.
FrameRenderer::~FrameRenderer() {
    text_.reset();
    deleteTexture(white_);
    deleteTexture(knob_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

// Needs a current GL context. ready_ is set as the last step, so a shader that fails to build
// leaves the renderer refusing to draw, with the reason in error.
bool FrameRenderer::init(std::string& error, FontFiles fonts) {
    if (!perPixel_.build(kLitVs, kLitFs, error) || !perFace_.build(kFaceLitVs, kFaceLitFs, error) ||
        !unlit_.build(kUnlitVs, kUnlitFs, error))
        return false;
    unlitU_ = {unlit_.loc("uMvp"), unlit_.loc("uColor"), unlit_.loc("uTex")};
    glUseProgram(unlit_.id());
    // A sampler's unit is kept by the program, so setting it once here is enough. glUniform writes
    // to the program in use, hence the glUseProgram before it.
    glUniform1i(unlitU_.tex, 0);
    glUseProgram(0);
    // The index is the number of the ShapeKind, and drawShape looks meshes up by the same number.
    for (int k = 0; k < 5; ++k) {
        shapes_[k] = std::make_unique<GpuMesh>();
        shapes_[k]->upload(makeShapeMesh(ShapeKind(k)));
    }
    unitQuad_.upload(makeUnitQuad());
    const uint8_t whitePixel[4] = {255, 255, 255, 255};
    white_ = uploadTexture(whitePixel, 1, 1, false, true);
    auto knob = knobPixels(64);
    knob_ = uploadTexture(knob.data(), 64, 64, true, false);
    text_ = std::make_unique<TextRenderer>(std::move(fonts), settings_.hanLanguage);
    // Canvas units are logical pixels with the origin at the bottom left. The wide depth range
    // keeps elements with a z offset from being clipped.
    uiProjection_ = glm::ortho(0.f, float(logical_.x), 0.f, float(logical_.y), -100000.f, 100000.f);
    ready_ = true;
    return true;
}

// Made at the first capture and kept, so a nonzero fbo_ means a complete buffer. The size is
// checked against the GL limit first, so an oversized screen gives a clear error.
bool FrameRenderer::makeOffscreen(std::string& error) {
    if (fbo_) return true;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (logical_.x > maxSize || logical_.y > maxSize) {
        error = "screen " + std::to_string(logical_.x) + "x" + std::to_string(logical_.y) +
                " is larger than the GL limit " + std::to_string(maxSize);
        return false;
    }
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, logical_.x, logical_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, logical_.x, logical_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        error = "the offscreen frame buffer is incomplete";
        glDeleteRenderbuffers(1, &depth_);
        glDeleteRenderbuffers(1, &colour_);
        glDeleteFramebuffers(1, &fbo_);
        // Zeroed ids let a later capture try again and keep the destructor from deleting them
        // twice.
        fbo_ = colour_ = depth_ = 0;
        return false;
    }
    return true;
}

// Cameras at this depth or above are drawn over the canvases. With no setting and a main camera at
// depth 0 the answer is 1, so the main camera stays under the UI and one at depth 1 goes over it.
int FrameRenderer::overlayDepth(World&) const {
    if (settings_.overlayDepth) return *settings_.overlayDepth;
    Camera* main = Camera::main();
    return main ? main->depth() + 1 : 1;
}

void FrameRenderer::drawToWindow(World& world, glm::ivec2 drawable) {
    // A minimised window can have a drawable of no size, which would leave nothing to scale into.
    if (!ready_ || drawable.x <= 0 || drawable.y <= 0) return;
    drawFrame(world, {0, drawable, fitLetterbox(logical_, drawable)});
}

void FrameRenderer::drawEmpty(glm::ivec2 drawable) {
    if (!ready_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable.x, drawable.y);
    // glClear obeys the scissor and the depth mask, so both are opened or part of the buffer would
    // keep its old contents.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The rectangle is in logical pixels counted from the bottom left, and is cut to the screen: x -10
// with width 50 gives columns 0 to 40. When nothing is left the call returns before any buffer is
// made or frame drawn.
std::optional<ImageRGBA> FrameRenderer::capture(World& world, PixelRect r) {
    if (!ready_) return std::nullopt;
    int x0 = std::clamp(r.x, 0, logical_.x), y0 = std::clamp(r.y, 0, logical_.y);
    int x1 = std::clamp(r.x + r.w, 0, logical_.x), y1 = std::clamp(r.y + r.h, 0, logical_.y);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    std::string error;
    if (!makeOffscreen(error)) {
        Log::error("window: cannot capture the screen: " + error);
        return std::nullopt;
    }
    drawFrame(world, {fbo_, logical_, {0, 0, logical_.x, logical_.y}});
    return readPixels(fbo_, {x0, y0, x1 - x0, y1 - y0});
}

// The frame is drawn again just before reading, because the back buffer's contents are undefined
// after a swap. The result is the whole drawable, bars included.
std::optional<ImageRGBA> FrameRenderer::readWindow(World& world, glm::ivec2 drawable) {
    if (!ready_ || drawable.x <= 0 || drawable.y <= 0) return std::nullopt;
    drawToWindow(world, drawable);
    return readPixels(0, {0, 0, drawable.x, drawable.y});
}

// GL hands rows over bottom first and the image keeps them top first, so they are copied in
// reverse: at height 3, image row 0 is GL row 2. The call leaves framebuffer 0 bound for both
// reading and drawing.
ImageRGBA FrameRenderer::readPixels(GLuint fbo, PixelRect r) const {
    ImageRGBA img;
    img.width = r.w;
    img.height = r.h;
    std::vector<uint8_t> up(size_t(img.width) * size_t(img.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // GL_BACK is a valid choice only for the window's own framebuffer; a framebuffer object reads
    // from its first colour attachment by default.
    if (fbo == 0) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(r.x, r.y, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    img.pixels.resize(up.size());
    const size_t row = size_t(img.width) * 4;
    for (int y = 0; y < img.height; ++y)
        std::copy_n(up.data() + size_t(img.height - 1 - y) * row, row, img.pixels.data() + size_t(y) * row);
    // The picture stands for what the screen shows, so it is opaque whatever alpha the buffer
    // held.
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

// The edges are rounded, not the sizes, so rectangles that touch still touch after scaling. At
// scale 1.5, columns 1 to 2 become 2 to 3 and columns 2 to 3 become 3 to 5: no gap and no overlap.
PixelRect FrameRenderer::toTarget(const PixelRect& r) const {
    const PixelRect& b = target_.box;
    int x0 = b.x + int(std::lround(r.x * scale_.x)), y0 = b.y + int(std::lround(r.y * scale_.y));
    int x1 = b.x + int(std::lround((r.x + r.w) * scale_.x)),
        y1 = b.y + int(std::lround((r.y + r.h) * scale_.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Expects a target whose box has a size. The order of the steps decides what covers what, and
// scale_ and target_ must be set first because toTarget and drawText read them.
void FrameRenderer::drawFrame(World& world, const Target& target) {
    stats_ = {};
    target_ = target;
    scale_ = {float(target.box.w) / float(logical_.x), float(target.box.h) / float(logical_.y)};
    // drawEmpty and readPixels call GL directly, so the tracked state is started afresh before the
    // frame relies on it.
    gl_.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(target.box.x, target.box.y, target.box.w, target.box.h);
    // The blend function for premultiplied colours, which is how the shaders write them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    gl_.scissor(std::nullopt);
    gl_.depthWrite(true);

    RenderScene scene = collectRenderScene(world);
    Lights lights;
    for (Light* l : scene.lights) {
        // Lights past the eighth are left out, in the order the scene lists them.
        if (lights.count == kMaxLights) break;
        const Transform& t = l->transform();
        int i = lights.count++;
        lights.pos[i] =
            l->type() == LightType::Directional ? glm::vec4(t.forward(), 0.f) : glm::vec4(t.position(), 1.f);
        lights.colour[i] = glm::vec3(l->color()) * l->intensity();
        lights.range[i] = l->range();
    }
    lights.ambient = glm::vec3(std::clamp(settings_.ambient, 0.f, 1.f));
    // Worked out before the default light is added, and still right after it: with no lights this
    // stays true, and the default is directional too.
    directionalOnly_ = true;
    for (int i = 0; i < lights.count; ++i) directionalOnly_ = directionalOnly_ && lights.pos[i].w == 0.f;
    // A scene without lights gets one slanting down and a little more ambient (0.3 becomes 0.4),
    // so shapes do not come out flat. It also keeps the count at 1 or more for the uploads in
    // drawCamera.
    if (lights.count == 0) {
        lights.count = 1;
        lights.pos[0] = glm::vec4(glm::normalize(glm::vec3(0.3f, -0.85f, 0.45f)), 0.f);
        lights.colour[0] = glm::vec3(0.65f);
        lights.range[0] = 0.f;
        lights.ambient = glm::vec3(std::clamp(settings_.ambient + 0.1f, 0.f, 1.f));
    }

    // One clear of the whole buffer, in the first camera's colour (black without one); the
    // bars around the screen are blackened at the end. A clear without scissor is cheap.
    const int overlay = overlayDepth(world);
    glm::vec4 clear(0.f, 0.f, 0.f, 1.f);
    for (Camera* cam : scene.cameras)
        if (cam->depth() < overlay) {
            clear = cam->clearColor().toFloat();
            break;
        }
    glClearColor(clear.r, clear.g, clear.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    bool first = true;
    for (Camera* cam : scene.cameras)
        if (cam->depth() < overlay) {
            // Later cameras clear depth alone, so they draw over the earlier picture without being
            // hidden by its shapes.
            if (!first) glClear(GL_DEPTH_BUFFER_BIT);
            drawCamera(*cam, scene, lights);
            first = false;
        }
    drawCanvases(world);
    for (Camera* cam : scene.cameras)
        if (cam->depth() >= overlay) {
            gl_.scissor(std::nullopt);
            // The depth clear below works only while depth writing is on and no scissor cuts it.
            gl_.depthWrite(true);
            glClear(GL_DEPTH_BUFFER_BIT);
            drawCamera(*cam, scene, lights);
        }

    // The bars as black quads: a clipped clear would be drawn by GL with a shader of its own,
    // which a software GL first compiles.
    const PixelRect& b = target.box;
    // For a box {0, 100, 800, 600} in an 800x800 target the side bars have no width and are
    // dropped, leaving strips 100 high at the bottom and top.
    if (b.x > 0 || b.y > 0 || b.w < target.size.x || b.h < target.size.y) {
        gl_.scissor(std::nullopt);
        // The viewport was the box, outside of which nothing could be drawn.
        glViewport(0, 0, target.size.x, target.size.y);
        const glm::mat4 pixels = glm::ortho(0.f, float(target.size.x), 0.f, float(target.size.y), -1.f, 1.f);
        // The side bars take the full height and the other two only the box's width, so no corner
        // is drawn twice.
        const PixelRect bars[] = {{0, 0, b.x, target.size.y},
                                  {b.x + b.w, 0, target.size.x - b.x - b.w, target.size.y},
                                  {b.x, 0, b.w, b.y},
                                  {b.x, b.y + b.h, b.w, target.size.y - b.y - b.h}};
        for (const PixelRect& bar : bars)
            if (bar.w > 0 && bar.h > 0)
                quad(pixels * glm::translate(glm::mat4(1.f), glm::vec3(bar.x, bar.y, 0.f)) *
                         glm::scale(glm::mat4(1.f), glm::vec3(bar.w, bar.h, 1.f)),
                     nullptr, glm::vec4(0.f, 0.f, 0.f, 1.f));
    }
    gl_.scissor(std::nullopt);
    gl_.depthWrite(true);
    glBindVertexArray(0);
    text_->endFrame();
    // Read after the bars so that their draws are counted too.
    stats_.drawCalls = gl_.drawCalls();
    stats_.stateChanges = gl_.changes();
}

// Culls and sorts what the camera sees into opaque_ and later_, uploads the lights, then draws
// both lists. The lists are members emptied at the start, so their memory is reused from camera to
// camera. It ends with depth writing on, which the next depth clear needs, and depth testing off.
void FrameRenderer::drawCamera(Camera& cam, const RenderScene& scene, const Lights& lights) {
    ++stats_.cameras;
    gl_.scissor(std::nullopt);
    gl_.depthTest(true);
    const glm::mat4 view = cam.viewMatrix();
    const glm::mat4 viewProj = cam.projectionMatrix() * view;
    const glm::vec3 eye = cam.transform().position();
    // As the camera's projection clamps them.
    const float reach = nearPlaneReach(std::max(cam.nearClip(), 1e-4f),
                                       std::clamp(cam.fieldOfView(), 1.f, 179.f), Camera::aspect());

    opaque_.clear();
    later_.clear();
    for (Renderer* r : scene.renderers) {
        if (!cam.sees(*r)) continue;
        ShapeDraw d;
        if (auto* s = dynamic_cast<ShapeRenderer*>(r)) {
            d.colour = finite(s->sharedMaterial().color());
            if (d.colour.a <= 0.f) continue;
            d.shape = s;
            d.model = r->transform().worldMatrix() * glm::scale(glm::mat4(1.f), s->size());
            d.closed = backFacesHidden(s->shape(), d.model, eye, reach);
            // A negative determinant means an odd number of flipped axes, as with scale (-1, 1,
            // 1). That reverses the winding, and culling would drop the wrong faces if it were not
            // told.
            d.mirrored = glm::determinant(glm::mat3(d.model)) < 0.f;
            const ShapeKind k = s->shape();
            // Boxes, quads and planes have flat faces, and one light value a face is exact only
            // for directional light; a point light changes across the face.
            d.perFace =
                directionalOnly_ && (k == ShapeKind::Box || k == ShapeKind::Quad || k == ShapeKind::Plane);
        } else if (auto* sp = dynamic_cast<SpriteRenderer*>(r)) {
            d.colour = finite(sp->color());
            if (d.colour.a <= 0.f) continue;
            d.sprite = sp;
            // The unit quad starts at its corner, so it is moved back by half the size to centre
            // the sprite: a 2x1 sprite spans -1 to 1 and -0.5 to 0.5.
            glm::vec2 size = sp->size();
            d.model = sp->transform().worldMatrix() *
                      glm::translate(glm::mat4(1.f), glm::vec3(-0.5f * size, 0.f)) *
                      glm::scale(glm::mat4(1.f), glm::vec3(size, 1.f));
        } else {
            continue;
        }
        // Sprites go to the later list even at full alpha, since their texture may have
        // see-through parts.
        if (d.shape && d.colour.a >= 1.f) {
            // By the far side of the box around it: a wall or a floor reaching towards the eye
            // still goes after the things standing in front of it.
            const glm::mat4 vm = view * d.model;
            // View z grows away from the eye. Half the summed axis extents is the box's reach
            // along the view: a wall centred at 5 and 4 deep gets 7, so a thing at 6 that is 1
            // deep, with 6.5, is drawn before it.
            d.depth = vm[3].z + 0.5f * (std::fabs(vm[0].z) + std::fabs(vm[1].z) + std::fabs(vm[2].z));
            opaque_.push_back(d);
        } else {
            d.depth = (view * glm::vec4(r->transform().position(), 1.f)).z;
            later_.push_back(d);
        }
    }

    // Opaque shapes near to far, so the depth test turns away what lies behind before it is
    // shaded; the ones lit once a vertex first, so the dearer per-pixel shader only shades what shows.
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const ShapeDraw& a, const ShapeDraw& b) {
        // Where only one of the two is lit once a vertex, that one goes first; depth decides
        // within each group. The sort is stable, so equal depths keep the scene's order.
        return a.perFace != b.perFace ? a.perFace : a.depth < b.depth;
    });
    // See-through things last, far to near, without writing depth.
    std::stable_sort(later_.begin(), later_.end(),
                     [](const ShapeDraw& a, const ShapeDraw& b) { return a.depth > b.depth; });

    // Uniforms belong to their program, so both get the values. They are set once per camera
    // because the eye changes with it, while drawShape sets only what differs between shapes.
    for (LitProgram* p : {&perPixel_, &perFace_}) {
        gl_.program(p->program);
        glUniform3fv(p->ambient, 1, &lights.ambient.x);
        glUniform3fv(p->eye, 1, &eye.x);
        glUniform1i(p->lightCount, lights.count);
        glUniform4fv(p->lightPos, lights.count, &lights.pos[0].x);
        glUniform3fv(p->lightColor, lights.count, &lights.colour[0].x);
        if (p->lightRange >= 0) glUniform1fv(p->lightRange, lights.count, lights.range);
    }
    gl_.blend(false);
    gl_.depthWrite(true);
    for (const ShapeDraw& d : opaque_) drawShape(d, viewProj, d.closed ? FaceCull::Back : FaceCull::None);
    gl_.blend(true);
    // Depth is still tested, so opaque shapes hide what is behind them, but things in this list do
    // not hide one another.
    gl_.depthWrite(false);
    for (const ShapeDraw& d : later_) {
        if (d.sprite) {
            quad(viewProj * d.model, sprites_.get(d.sprite->sprite().path), d.colour);
            ++stats_.sprites;
            continue;
        }
        // The far side first, so the near side is laid over it.
        if (d.closed) drawShape(d, viewProj, FaceCull::Front);
        drawShape(d, viewProj, d.closed ? FaceCull::Back : FaceCull::None);
    }
    gl_.depthWrite(true);
    gl_.depthTest(false);
}

// Relies on drawCamera having uploaded the lights and eye to the chosen program, and on the caller
// for the depth state.
void FrameRenderer::drawShape(const ShapeDraw& d, const glm::mat4& viewProj, FaceCull cull) {
    const glm::mat4 mvp = viewProj * d.model;
    // The inverse transpose keeps normals at right angles to the surface under uneven scale: for
    // scale (2, 1, 1) it multiplies a normal by (0.5, 1, 1), and the shader normalises the result.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model)));
    const glm::vec3 emission(finite(d.shape->emissionColor()));
    const LitProgram& p = d.perFace ? perFace_ : perPixel_;
    gl_.program(p.program);
    glUniformMatrix4fv(p.mvp, 1, GL_FALSE, &mvp[0][0]);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, &d.model[0][0]);
    glUniformMatrix3fv(p.normalMat, 1, GL_FALSE, &normal[0][0]);
    glUniform4fv(p.color, 1, &d.colour.x);
    glUniform3fv(p.emission, 1, &emission.x);
    gl_.cull(cull, d.mirrored);
    gl_.drawMesh(*shapes_[int(d.shape->shape())]);
    ++stats_.shapes;
}

// Draws the unit quad from (0, 0) to (1, 1) through mvp; sprites, canvas elements and the bars all
// come through here. The colour is passed with plain alpha, since the shader premultiplies it.
void FrameRenderer::quad(const glm::mat4& mvp, const GlTexture* tex, const glm::vec4& color) {
    // White times the tint is the tint, so a null texture gives a rectangle of plain colour with
    // the same shader.
    if (!tex) tex = &white_;
    gl_.program(unlit_);
    glUniformMatrix4fv(unlitU_.mvp, 1, GL_FALSE, &mvp[0][0]);
    glUniform4fv(unlitU_.color, 1, &color.x);
    gl_.texture(tex->id);
    gl_.cull(FaceCull::None);
    // What covers everything under it needs no blending.
    gl_.blend(!(color.a >= 1.f && tex->opaque));
    gl_.drawMesh(unitQuad_);
}

// Canvases cover by draw order alone, so depth is neither tested nor written. Depth writing is
// turned on again at the end for the clears of the overlay cameras.
void FrameRenderer::drawCanvases(World& world) {
    UiSystem* ui = world.serviceIf<UiSystem>();
    if (!ui) return;
    gl_.depthTest(false);
    gl_.depthWrite(false);
    // The set holds object pointers gathered during the walk, so it must not outlive the frame.
    viewports_.clear();
    for (Canvas* c : ui->canvasesInDrawOrder()) drawUi(c->gameObject(), std::nullopt);
    gl_.scissor(std::nullopt);
    gl_.depthWrite(true);
}

PixelRect FrameRenderer::screenBox(SceneObject* o) const {
    const Rect r = o->transform().rect();
    const glm::mat4 m = o->transform().worldMatrix();
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (glm::vec2 c : {r.min, glm::vec2(r.max().x, r.min.y), r.max(), glm::vec2(r.min.x, r.max().y)}) {
        glm::vec2 s(m * glm::vec4(c, 0.f, 1.f));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    // Converting NaN or infinity to int is undefined in C++, so such a transform is turned away
    // before the casts.
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y))
        return {};
    int x0 = std::clamp(int(std::floor(lo.x)), 0, logical_.x),
        y0 = std::clamp(int(std::floor(lo.y)), 0, logical_.y);
    int x1 = std::clamp(int(std::ceil(hi.x)), 0, logical_.x),
        y1 = std::clamp(int(std::ceil(hi.y)), 0, logical_.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Draws an object, then its children over it, depth first. clip is in logical pixels, and nullopt
// means unclipped. An inactive object, a disabled canvas or an empty clip ends the whole branch,
// while an object without a rectangle draws nothing itself but still passes the walk to its
// children.
void FrameRenderer::drawUi(SceneObject* o, std::optional<PixelRect> clip) {
    if (!o->activeInHierarchy()) return;
    if (auto* c = o->getComponent<Canvas>(); c && !c->enabled()) return;  // a hidden nested canvas
    if (clip && (clip->w <= 0 || clip->h <= 0)) return;
    // Set for each object, because the branch drawn just before may have left another clip.
    gl_.scissor(clip ? std::optional<PixelRect>(toTarget(*clip)) : std::nullopt);
    if (o->transform().isRect()) {
        for (const auto& comp : o->components()) {
            if (!comp->enabled()) continue;
            Component* c = comp.get();
            if (auto* img = dynamic_cast<Image*>(c))
                drawImage(o, *img);
            else if (auto* txt = dynamic_cast<Text*>(c))
                drawText(o, *txt);
            else if (auto* sl = dynamic_cast<Slider*>(c))
                drawSlider(o, *sl);
            else if (auto* sv = dynamic_cast<ScrollView*>(c)) {
                SceneObject* content = sv->content();
                // The content's parent is what clips it; without content or a parent, the scroll
                // view's own object does. It is noted before the children are visited, so a
                // viewport further down is known when the walk reaches it.
                SceneObject* viewport = content && content->parent() ? content->parent() : o;
                if (viewport->transform().isRect()) viewports_.insert(viewport);
            }
        }
    }
    std::optional<PixelRect> inner = clip;
    // The viewport's own components were drawn with the outer clip; the narrower one applies to
    // its children.
    if (viewports_.count(o)) {
        PixelRect box = screenBox(o);
        // Nested viewports clip to their overlap: box {0, 0, 100, 100} with clip {80, 80, 50, 50}
        // gives {80, 80, 20, 20}. Boxes that do not meet get size 0, and the children then return
        // at once.
        if (clip) {
            int x0 = std::max(box.x, clip->x), y0 = std::max(box.y, clip->y);
            int x1 = std::min(box.x + box.w, clip->x + clip->w),
                y1 = std::min(box.y + box.h, clip->y + clip->h);
            box = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }
        inner = box;
    }
    for (const auto& child : o->children()) drawUi(child.get(), inner);
}

void FrameRenderer::drawImage(SceneObject* o, const Image& img) {
    glm::vec4 c = finite(img.color());
    const Rect r = o->transform().rect();
    if (c.a <= 0.f || r.size.x <= 0.f || r.size.y <= 0.f) return;
    // Without a sprite the image is a plain rectangle in its colour.
    const GlTexture* tex = img.sprite().empty() ? nullptr : sprites_.get(img.sprite().path);
    glm::mat4 model = o->transform().worldMatrix() * glm::translate(glm::mat4(1.f), glm::vec3(r.min, 0.f)) *
                      glm::scale(glm::mat4(1.f), glm::vec3(r.size, 1.f));
    quad(uiProjection_ * model, tex, c);
    ++stats_.images;
}

// Has the text drawn to a picture at the size it will have on the target, then places that picture
// in the text's rectangle. Sizes go from the text's units to target pixels through ppu and back
// again.
void FrameRenderer::drawText(SceneObject* o, const Text& t) {
    glm::vec4 c = finite(t.color());
    if (c.a <= 0.f || t.text().empty() || t.fontSize() <= 0) return;
    const glm::mat4 world = o->transform().worldMatrix();
    // Target pixels per unit of the text's own space, in steps of about 9%, so that a scale
    // tween does not draw the text anew every frame.
    float ppu = glm::length(glm::vec2(world[1])) * scale_.y;
    // Written as a negated comparison so that NaN is turned away too, before the logarithm.
    if (!(ppu > 1e-3f) || !std::isfinite(ppu)) return;
    // Rounds to eighths of a power of two: 1.5 has logarithm 0.585, which becomes 0.625 and gives
    // about 1.54.
    ppu = std::exp2(std::round(std::log2(ppu) * 8.f) / 8.f);
    const Rect r = o->transform().rect();
    const int a = std::clamp(int(t.alignment()), 0, 8);  // content may hold any number here
    // Alignments run in rows of three from the top left: 5 gives h 2 and v 1, right and middle.
    const int h = a % 3, v = a / 3;
    // Past the largest size glyphs are drawn at, the picture is scaled up instead.
    const float want = std::max(1.f, float(t.fontSize()) * ppu);
    // Font size 300 at ppu 2 wants 600 pixels, gets 400, and shrink is two thirds.
    const float px = std::min(want, float(kMaxTextPixels));
    const float shrink = px / want;
    // The wrap width is in the picture's pixels, so it must shrink with the glyphs or lines would
    // break elsewhere: 300 units at ppu 2 and shrink two thirds give 400.
    const int wrap = r.size.x > 0.f ? int(std::floor(r.size.x * ppu * shrink + 0.5f)) : 0;
    const TextRenderer::Picture* pic = text_->picture(t.text(), int(std::lround(px)), wrap, TextAlign(h));
    if (!pic) return;
    // Back to the text's units, undoing both factors: 400 pixels at ppu 2 and shrink two thirds
    // are 300 units.
    const glm::vec2 size(pic->texture.width / ppu / shrink, pic->texture.height / ppu / shrink);
    // A picture larger than the rectangle is not cut; it runs over on the side away from its
    // alignment, or on both when centred. y grows upward, so the top row hangs from r.max().
    float x = h == 0 ? r.min.x : h == 1 ? r.center().x - size.x * 0.5f : r.max().x - size.x;
    float y = v == 0 ? r.max().y - size.y : v == 1 ? r.center().y - size.y * 0.5f : r.min.y;
    glm::mat4 model = world * glm::translate(glm::mat4(1.f), glm::vec3(x, y, 0.f)) *
                      glm::scale(glm::mat4(1.f), glm::vec3(size, 1.f));
    // Unrotated text lands on whole target pixels, which keeps it sharp.
    if (std::fabs(model[0][1]) < 1e-4f && std::fabs(model[1][0]) < 1e-4f) {
        // Rounded in target pixels and turned back into logical ones: 10.2 at scale 1.5 is 15.3,
        // rounds to 15 and becomes 10. The box's offset is whole, so it does not disturb this.
        model[3][0] = std::round(model[3][0] * scale_.x) / scale_.x;
        model[3][1] = std::round(model[3][1] * scale_.y) / scale_.y;
    }
    quad(uiProjection_ * model, &pic->texture, c);
    ++stats_.texts;
}

// Draws only the filled part and the knob, both paler when the slider cannot be used. For a track
// 200x10 at value 0.25 the fill is 50 wide.
void FrameRenderer::drawSlider(SceneObject* o, const Slider& s) {
    const Rect r = o->transform().rect();
    if (r.size.x <= 0.f || r.size.y <= 0.f) return;
    const glm::mat4 world = o->transform().worldMatrix();
    const float t = std::clamp(s.normalizedValue(), 0.f, 1.f);
    // The filled part of the track, then the knob at the value.
    glm::mat4 fill = world * glm::translate(glm::mat4(1.f), glm::vec3(r.min, 0.f)) *
                     glm::scale(glm::mat4(1.f), glm::vec3(r.size.x * t, r.size.y, 1.f));
    quad(uiProjection_ * fill, nullptr, glm::vec4(1.f, 1.f, 1.f, s.interactable() ? 0.6f : 0.3f));
    // The knob is larger than the track is high and centred on the value: at height 10 it is 18
    // wide and, for a fill of 50, starts at 41. At either end half of it reaches past the
    // rectangle.
    const float d = r.size.y * 1.8f;
    glm::mat4 knob = world *
                     glm::translate(glm::mat4(1.f), glm::vec3(r.min.x + r.size.x * t - d * 0.5f,
                                                              r.center().y - d * 0.5f, 0.f)) *
                     glm::scale(glm::mat4(1.f), glm::vec3(d, d, 1.f));
    quad(uiProjection_ * knob, &knob_, glm::vec4(1.f, 1.f, 1.f, s.interactable() ? 1.f : 0.5f));
}

}  // namespace engine::sdl

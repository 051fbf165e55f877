#pragma once
// Draws one frame of the world. In the window the frame is drawn at the window's drawable
// size, straight into its back buffer: the logical screen (what layout, hit-testing and the
// aspect classes see) is fitted in keeping its aspect, with black bars around it, so the
// raster costs what the window shows. Screenshots and captures draw the frame once more at
// the logical size offscreen, so they are the same whatever the window's size.
// Order of a frame:
//   1. cameras below the overlay depth, in draw order (depth, then scene order): the
//      first clears to its clear colour, later ones clear only depth; each draws the
//      shapes and sprites it sees: opaque shapes near to far without blending, then
//      see-through shapes and sprites far to near without writing depth;
//   2. every root canvas, back to front (sort order, then hierarchy order), each tree
//      depth-first with children over their parent: images, texts and sliders, clipped
//      to the viewport of any scroll view they sit in;
//   3. cameras at or above the overlay depth (the zoomed item's camera): they clear
//      depth only and draw over the UI.
// The overlay depth is a setting (--overlay-depth N); unset, it is the main camera's
// depth + 1 (1 without a main camera).
// Closed shapes skip their back faces unless the eye is in or next to them (seen from
// inside); see-through closed shapes draw their back faces, then their front faces.
// Shapes are lit simply: ambient plus the scene's lights (directional along the light's
// forward axis, point lights fading out to their range); a scene without lights gets
// one soft light from above. Emission adds on top. Sprites and the UI are not lit.
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/backends/sdl/gl_resources.h"
#include "engine/backends/sdl/sprite_textures.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/backends/sdl/view_mapping.h"
#include "engine/platform/image.h"

namespace engine {
class World;
class SceneObject;
class Camera;
class Image;
class Text;
class Slider;
struct RenderScene;
}  // namespace engine

namespace engine::sdl {

struct RenderSettings {
    std::optional<int> overlayDepth;
    float ambient = 0.4f;
    std::vector<std::filesystem::path> fontDirs;
    std::string hanLanguage;  // "" = the system language
};

struct FrameStats {
    int cameras = 0, shapes = 0, sprites = 0, images = 0, texts = 0;
    int drawCalls = 0, stateChanges = 0;
};

class FrameRenderer {
public:
    FrameRenderer(glm::ivec2 logicalSize, RenderSettings settings);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Needs the GL context current. False with a reason. `fonts` as findFonts gives them.
    bool init(std::string& error, FontFiles fonts);

    // The frame into the window's back buffer at its drawable size (the caller swaps).
    void drawToWindow(World& world, glm::ivec2 drawableSize);
    // A frame with nothing in it, cleared only: what the window benchmark compares with.
    void drawEmpty(glm::ivec2 drawableSize);
    // The frame drawn at the logical size offscreen, and a rectangle of it (logical pixels,
    // origin bottom-left), rows top to bottom, opaque. nullopt off the screen or when the
    // offscreen frame cannot be made (logged).
    std::optional<ImageRGBA> capture(World& world, PixelRect r);
    // The frame as the window shows it: drawn into the back buffer and read from there, at the
    // drawable size with the bars (for checking the window's own drawing).
    std::optional<ImageRGBA> readWindow(World& world, glm::ivec2 drawableSize);

    glm::ivec2 logicalSize() const { return logical_; }
    TextRenderer& text() { return *text_; }
    const FrameStats& stats() const { return stats_; }
    int overlayDepth(World& world) const;

private:
    struct Lights;
    struct ShapeDraw;
    // Where a frame goes: a frame buffer of `size`, the logical screen drawn into `box`.
    struct Target {
        GLuint fbo = 0;
        glm::ivec2 size{0};
        PixelRect box;
    };
    void drawFrame(World& world, const Target& target);
    bool makeOffscreen(std::string& error);
    // Rows top to bottom, opaque.
    ImageRGBA readPixels(GLuint fbo, PixelRect r) const;
    void drawCamera(Camera& cam, const RenderScene& scene, const Lights& lights);
    void drawShape(const ShapeDraw& d, const glm::mat4& viewProj, FaceCull cull);
    void drawCanvases(World& world);
    void drawUi(SceneObject* o, std::optional<PixelRect> clip);
    void drawImage(SceneObject* o, const Image& img);
    void drawText(SceneObject* o, const Text& t);
    void drawSlider(SceneObject* o, const Slider& s);
    void quad(const glm::mat4& mvp, const GlTexture* tex, const glm::vec4& color);
    PixelRect screenBox(SceneObject* o) const;
    // A rectangle of logical pixels in the target's pixels.
    PixelRect toTarget(const PixelRect& logical) const;

    glm::ivec2 logical_;
    RenderSettings settings_;
    GLuint fbo_ = 0, colour_ = 0, depth_ = 0;  // the logical-size frame, made at the first capture
    // The lit shaders: per pixel, and once a vertex for flat faces under directional lights.
    struct LitProgram {
        GlProgram program;
        GLint mvp = -1, model = -1, normalMat = -1, color = -1, emission = -1, ambient = -1, eye = -1,
              lightCount = -1, lightPos = -1, lightColor = -1, lightRange = -1;
        bool build(const char* vs, const char* fs, std::string& error);
    };
    LitProgram perPixel_, perFace_;
    bool directionalOnly_ = true;  // this frame's lights
    GlProgram unlit_;
    struct UnlitUniforms {
        GLint mvp, color, tex;
    } unlitU_{};
    std::unique_ptr<GpuMesh> shapes_[5];
    GpuMesh unitQuad_;
    GlTexture white_, knob_;
    SpriteTextures sprites_;
    std::unique_ptr<TextRenderer> text_;
    glm::mat4 uiProjection_{1.f};
    Target target_;
    glm::vec2 scale_{1.f};  // target pixels per logical pixel
    GlState gl_;
    std::vector<ShapeDraw> opaque_, later_;
    std::unordered_set<const SceneObject*> viewports_;
    FrameStats stats_;
    bool ready_ = false;
};

}  // namespace engine::sdl

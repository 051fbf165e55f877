#pragma once
// Draws one frame of the world into an offscreen picture of the logical screen size,
// then scales that into the window. Order of a frame:
//   1. cameras below the overlay depth, in draw order (depth, then scene order): the
//      first clears to its clear colour, later ones clear only depth; each draws the
//      shapes and sprites it sees (opaque first, then see-through ones far to near);
//   2. every root canvas, back to front (sort order, then hierarchy order), each tree
//      depth-first with children over their parent: images, texts and sliders, clipped
//      to the viewport of any scroll view they sit in;
//   3. cameras at or above the overlay depth (the zoomed item's camera): they clear
//      depth only and draw over the UI.
// The overlay depth is a setting (--overlay-depth N); unset, it is the main camera's
// depth + 1 (1 without a main camera).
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
};

class FrameRenderer {
public:
    FrameRenderer(glm::ivec2 logicalSize, RenderSettings settings);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Needs the GL context current. False with a reason.
    bool init(std::string& error);

    void draw(World& world);
    // Scales the frame into the window's back buffer (the caller swaps).
    void present(glm::ivec2 drawableSize);
    // A rectangle of the last frame in logical pixels (origin bottom-left), rows top to bottom, opaque.
    std::optional<ImageRGBA> read(PixelRect r) const;

    glm::ivec2 logicalSize() const { return logical_; }
    TextRenderer& text() { return *text_; }
    const FrameStats& stats() const { return stats_; }
    int overlayDepth(World& world) const;

private:
    struct Lights;
    void drawCamera(Camera& cam, const RenderScene& scene, const Lights& lights, bool clearColour);
    void drawCanvases(World& world);
    void drawUi(SceneObject* o, std::optional<PixelRect> clip);
    void drawImage(SceneObject* o, const Image& img);
    void drawText(SceneObject* o, const Text& t);
    void drawSlider(SceneObject* o, const Slider& s);
    void quad(const glm::mat4& mvp, const GlTexture* tex, const glm::vec4& color);
    PixelRect screenBox(SceneObject* o) const;

    glm::ivec2 logical_;
    RenderSettings settings_;
    GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
    GlProgram lit_, unlit_;
    std::unique_ptr<GpuMesh> shapes_[5];
    GpuMesh unitQuad_;
    GlTexture white_, knob_;
    SpriteTextures sprites_;
    std::unique_ptr<TextRenderer> text_;
    glm::mat4 uiProjection_{1.f};
    std::unordered_set<const SceneObject*> viewports_;
    FrameStats stats_;
    bool ready_ = false;
};

}  // namespace engine::sdl

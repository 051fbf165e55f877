// The parts of the window backend that run without a window: fonts and shaping, the view
// mapping, the shapes, options, the URL opener and the mixer bookkeeping (silent driver).
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <set>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/backends/sdl/font_finder.h"
#include "engine/backends/sdl/gl_resources.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_platform.h"
#include "engine/backends/sdl/shape_mesh.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/backends/sdl/view_mapping.h"
#include "engine/backends/sdl/windowed_game.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// SDL_ttf runs once for the whole suite. Each test keeps its TextRenderer as a local, so its fonts
// are gone before TTF_Quit; a renderer held longer than the suite would break that order.
class Fonts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_F(Fonts, FontconfigFindsTheNotoFaceOfEveryScript) {
    const FontFiles f = findFonts(fontSearchDirs({}));
    EXPECT_TRUE(f.complete()) << "install fonts-noto-core and fonts-noto-cjk; missing: " << f.missing();
    struct Case {
        // A pointer to member, so that one loop can check each face of FontFiles by its own field.
        const FontFace FontFiles::*slot;
        const char* family;
    };
    const Case cases[] = {
        {&FontFiles::latin, "Noto Sans"},           {&FontFiles::arabic, "Noto Sans Arabic"},
        {&FontFiles::cjkJP, "Noto Sans CJK JP"},    {&FontFiles::cjkKR, "Noto Sans CJK KR"},
        {&FontFiles::cjkSC, "Noto Sans CJK SC"},    {&FontFiles::cjkTC, "Noto Sans CJK TC"},
        {&FontFiles::symbols, "Noto Sans Symbols2"}};
    for (const Case& c : cases) {
        const FontFace& face = f.*c.slot;
        EXPECT_EQ(face.family, c.family);
        // The wanted family itself was found, not another one covering the same script.
        EXPECT_FALSE(face.standIn) << c.family;
        EXPECT_TRUE(fs::is_regular_file(face.file)) << c.family << ": " << face.file;
    }
    EXPECT_EQ(f.latin.file.filename(), "NotoSans-Regular.ttf");  // the regular weight
    // The four CJK faces are four faces of one collection, told apart by their numbers.
    EXPECT_EQ(f.cjkKR.file, f.cjkJP.file);
    // A set drops repeats, so four entries mean four different faces; two languages sharing an
    // index would draw the same Han shapes.
    const std::set<int> indices = {f.cjkJP.index, f.cjkKR.index, f.cjkSC.index, f.cjkTC.index};
    EXPECT_EQ(indices.size(), 4u);
}

TEST_F(Fonts, AFontFolderSettingComesFirst) {
    // The process number keeps test runs at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("kissa-fonts-" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    FontFiles system = findFonts(fontSearchDirs({}));
    ASSERT_TRUE(system.latin.found());
    // Only the Latin face goes into the folder, which lets the checks below tell the folder's font
    // from the system's.
    fs::copy_file(system.latin.file, dir / "sub" / "NotoSans-Regular.ttf",
                  fs::copy_options::overwrite_existing);
    FontFiles f = findFonts(fontSearchDirs({dir}));
    EXPECT_EQ(f.latin.file, dir / "sub" / "NotoSans-Regular.ttf");  // found below the given folder too
    EXPECT_EQ(f.cjkJP.file, system.cjkJP.file);                     // the rest from the system
    // The file alone does not settle the face, since the CJK languages share one collection; the
    // index has to match too.
    EXPECT_EQ(f.cjkJP.index, system.cjkJP.index);
    fs::remove_all(dir);
}

// A system with only Noto Sans and Noto Naskh Arabic: Arabic is stood in for by the face that
// covers it, Japanese has none, and both are named as missing.
TEST_F(Fonts, MissingFamiliesAreNamedAndStoodInForByTheirLanguage) {
    FontFiles real = findFonts(fontSearchDirs({}));
    // The Naskh face is looked for beside Noto Sans. Where it is not installed there the test is
    // skipped, before any folder has been made that would need removing.
    const fs::path naskh = real.latin.file.parent_path() / "NotoNaskhArabic-Regular.ttf";
    if (!fs::exists(naskh)) GTEST_SKIP() << "no " << naskh;
    fs::path dir = fs::temp_directory_path() / ("kissa-fc-" + std::to_string(::getpid()));
    fs::create_directories(dir / "fonts");
    fs::copy_file(real.latin.file, dir / "fonts" / "NotoSans-Regular.ttf");
    fs::copy_file(naskh, dir / "fonts" / "NotoNaskhArabic-Regular.ttf");
    // This fontconfig setup lists just the folder with the two copied fonts and keeps its own
    // cache, so the installed fonts stay out of sight and the user's cache is not touched. The
    // temporary stream closes at the end of the statement, so the file is complete before it is
    // read.
    std::ofstream(dir / "fonts.conf")
        << "<?xml version=\"1.0\"?><fontconfig><dir>" << (dir / "fonts").string() << "</dir><cachedir>"
        << (dir / "cache").string() << "</cachedir></fontconfig>\n";
    ::setenv("FONTCONFIG_FILE", (dir / "fonts.conf").c_str(), 1);
    // Unlike the other tests this passes no search folders, so what is found comes down to the
    // fonts.conf above.
    FontFiles f = findFonts({});
    ::unsetenv("FONTCONFIG_FILE");
    EXPECT_EQ(f.latin.family, "Noto Sans");
    EXPECT_FALSE(f.latin.standIn);
    EXPECT_EQ(f.arabic.family, "Noto Naskh Arabic");
    EXPECT_TRUE(f.arabic.standIn);
    EXPECT_FALSE(f.cjkJP.found());
    EXPECT_FALSE(f.complete());
    EXPECT_NE(f.missing().find("Noto Sans Arabic (Noto Naskh Arabic instead)"), std::string::npos)
        << f.missing();
    EXPECT_NE(f.missing().find("Noto Sans CJK JP"), std::string::npos) << f.missing();
    // Emptied first, so that the warning checked next must come from building this renderer.
    Log::clear();
    TextRenderer r(f);
    EXPECT_TRUE(Log::contains("Noto fonts missing"));
    auto lines = r.layout("مرحبا", 32, 0);  // still drawn, in the stand-in
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_FALSE(lines[0].runs.empty());
    EXPECT_EQ(lines[0].runs[0].font, TextRenderer::Arabic);
    EXPECT_GT(lines[0].width, 0.f);
    fs::remove_all(dir);
}

TEST_F(Fonts, ArabicIsShapedJoined) {
    TextRenderer r(findFonts(fontSearchDirs({})));
    ASSERT_TRUE(r.ready());
    auto lines = r.layout("مرحبا", 48, 0);
    ASSERT_EQ(lines.size(), 1u);
    // One script in one direction stays one run; a split would break the joins between letters.
    ASSERT_EQ(lines[0].runs.size(), 1u);
    const TextRun& run = lines[0].runs[0];
    EXPECT_EQ(run.font, TextRenderer::Arabic);
    EXPECT_TRUE(run.rtl);
    // Joined letters are narrower than the same letters standing alone.
    float alone = 0;
    // Measures each letter as a string of its own, where it has no neighbour to join and takes its
    // isolated form.
    for (char32_t c : run.text) alone += r.measure(run.font, std::u32string(1, c), true);
    // Without shaping the word would be about as wide as the sum of its letters, so the five
    // percent margin makes that case fail.
    EXPECT_LT(run.width, alone * 0.95f);
}

// Japanese, Korean and Traditional Chinese write this word with the same code points, so the text
// alone cannot choose a face and the language setting decides. Kana and Hangul do tell the
// language, and then they win over the setting.
TEST_F(Fonts, HanCharactersTakeTheFaceOfTheirLanguage) {
    struct Case {
        const char* han;
        const char* text;
        int face;
    };
    const Case cases[] = {
        {"ja", "開始", TextRenderer::CjkJP},          {"zh-Hans", "开始", TextRenderer::CjkSC},
        {"zh-CN", "开始", TextRenderer::CjkSC},       {"zh-Hant", "開始", TextRenderer::CjkTC},
        {"zh-TW", "開始", TextRenderer::CjkTC},       {"ko", "開始", TextRenderer::CjkKR},
        {"zh-Hans", "日本です", TextRenderer::CjkJP},  // kana say Japanese whatever the setting
        {"ja", "한국어", TextRenderer::CjkKR},        {"ja", "Hello", TextRenderer::Latin},
    };
    TextRenderer r(findFonts(fontSearchDirs({})));
    for (const Case& c : cases) {
        // One renderer goes through all the cases. The same text at the same size is asked for
        // under ja, zh-Hant, zh-TW and ko, so a layout remembered without its language would give
        // the wrong face here.
        r.setHanLanguage(c.han);
        auto lines = r.layout(c.text, 32, 0);
        ASSERT_FALSE(lines.empty());
        ASSERT_FALSE(lines[0].runs.empty());
        EXPECT_EQ(lines[0].runs[0].font, c.face) << c.han << " " << c.text;
        EXPECT_GT(lines[0].width, 0.f) << c.text;
    }
}

TEST_F(Fonts, EachFaceOpensOnceWhateverTheSizes) {
    TextRenderer r(findFonts(fontSearchDirs({})));
    ASSERT_TRUE(r.ready());
    const char* texts[] = {"Hello", "こんにちは", "안녕하세요", "مرحبا"};
    std::map<std::string, float> width24;
    for (const char* t : texts) width24[t] = r.layout(t, 24, 0)[0].width;
    // Taken after every script has been laid out once, so the sizes that follow should need no
    // further face.
    const int faces = r.openFaceCount();
    // Ends on 24 again, to show that a face set to other sizes returns to the first width.
    for (int px : {12, 48, 96, 24})
        for (const char* t : texts) {
            const float w = r.layout(t, px, 0)[0].width;
            // Widths should grow with the size, give or take a tenth for rounding: at 48 the ratio
            // to the width at 24 must lie between 1.8 and 2.2, at 12 between 0.45 and 0.55.
            EXPECT_NEAR(w / width24[t], px / 24.f, 0.1f * px / 24.f)
                << t << " at " << px;  // sized, not reused
        }
    EXPECT_EQ(r.openFaceCount(), faces);
}

// With no face at all a picture is null, so callers must check for it, while layout still returns
// lines that can be counted.
TEST_F(Fonts, MissingFontsLeaveTextUndrawnWithoutCrashing) {
    TextRenderer r(FontFiles{});
    EXPECT_FALSE(r.ready());
    EXPECT_EQ(r.picture("text", 20, 0, TextAlign::Left), nullptr);
    EXPECT_FALSE(r.layout("abc", 20, 0).empty());
}

// The smaller of the two scales wins and the spare room is split evenly. For 1000x960 the scales
// are 0.93 and 0.5, so the picture is 540x960 with (1000 - 540) / 2 = 230 on each side; for
// 540x2000 the bars are (2000 - 960) / 2 = 520 high.
TEST(ViewMapping, LetterboxKeepsTheAspectCentred) {
    struct Case {
        glm::ivec2 logical, drawable;
        PixelRect want;
    };
    const Case cases[] = {
        {{1080, 1920}, {540, 960}, {0, 0, 540, 960}},
        {{1080, 1920}, {1000, 960}, {230, 0, 540, 960}},
        {{1080, 1920}, {540, 2000}, {0, 520, 540, 960}},
        {{1080, 1920}, {0, 960}, {}},  // a minimised window
    };
    for (const Case& c : cases) EXPECT_EQ(fitLetterbox(c.logical, c.drawable), c.want);
}

TEST(ViewMapping, WindowPointsBecomeLogicalPixelsFromTheBottomLeft) {
    const glm::ivec2 logical(1080, 1920);
    // A high-density window: 540x960 points, 1080x1920 pixels.
    EXPECT_EQ(windowToLogical({0, 0}, {540, 960}, {1080, 1920}, logical), glm::vec2(0, 1920));
    // Points double to pixels (540, 960), the middle of the screen, where turning the y axis over
    // changes nothing.
    EXPECT_EQ(windowToLogical({270, 480}, {540, 960}, {1080, 1920}, logical), glm::vec2(540, 960));
    // Bars at the sides: a point in a bar is off the logical screen.
    glm::vec2 bar = windowToLogical({100, 480}, {1000, 960}, {1000, 960}, logical);
    // The left bar is 230 wide and the scale is 0.5, so x becomes (100 - 230) / 0.5 = -260. The
    // result is not clamped to the edge, which lets callers tell a touch in the bar from one on
    // the screen.
    EXPECT_LT(bar.x, 0.f);
    EXPECT_EQ(windowToLogical({500, 960}, {1000, 960}, {1000, 960}, logical), glm::vec2(540, 0));
}

TEST(ViewMapping, FirstWindowFitsTheDisplayWithoutGrowing) {
    // 922 is nine tenths of the display's 1024, rounded, and 518 keeps the 1080 to 1920 shape. A
    // display with plenty of room leaves the size as it is, and so does one that reports 0x0.
    EXPECT_EQ(initialWindowSize({1080, 1920}, {1280, 1024}), glm::ivec2(518, 922));
    EXPECT_EQ(initialWindowSize({1080, 1920}, {4000, 4000}), glm::ivec2(1080, 1920));
    EXPECT_EQ(initialWindowSize({1080, 1920}, {0, 0}), glm::ivec2(1080, 1920));
}

TEST(ShapeMesh, EveryShapeIsUnitSizedWithUnitNormals) {
    struct Case {
        ShapeKind kind;
        // The size along each axis; a flat shape has 0 on the axis it faces.
        glm::vec3 extent;
    };
    const Case cases[] = {{ShapeKind::Box, {1, 1, 1}},
                          {ShapeKind::Sphere, {1, 1, 1}},
                          {ShapeKind::Cylinder, {1, 1, 1}},
                          {ShapeKind::Quad, {1, 1, 0}},
                          {ShapeKind::Plane, {1, 0, 1}}};
    for (const Case& c : cases) {
        MeshData m = makeShapeMesh(c.kind);
        ASSERT_FALSE(m.indices.empty());
        // Starts inside out, so that the first vertex sets both corners.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const MeshVertex& v : m.vertices) {
            lo = glm::min(lo, glm::vec3(v.x, v.y, v.z));
            hi = glm::max(hi, glm::vec3(v.x, v.y, v.z));
            EXPECT_NEAR(glm::length(glm::vec3(v.nx, v.ny, v.nz)), 1.f, 1e-4f);
        }
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(hi[a] - lo[a], c.extent[a], 1e-4f) << int(c.kind) << " axis " << a;
        // Opposite corners cancel out only when the box around the shape is centred on the origin;
        // the extents alone would not show a shifted mesh.
        EXPECT_NEAR(glm::length(hi + lo), 0.f, 1e-4f);  // centred
        // An index past the end would make a draw call read outside the vertex data.
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
        EXPECT_EQ(m.indices.size() % 3, 0u);
    }
    // Cameras look along +z here, so a quad seen by one standing at negative z must face -z.
    EXPECT_EQ(makeShapeMesh(ShapeKind::Quad).vertices[0].nz, -1.f);  // faces a camera in front of it
    EXPECT_EQ(makeShapeMesh(ShapeKind::Plane).vertices[0].ny, 1.f);
}

// GL draws front faces where triangles wind counter-clockwise on screen (and clockwise for a
// mirrored model, where the renderer flips it): through a real camera, every triangle facing
// the eye must wind that way and every one facing away the other, or culling eats what shows.
TEST(ShapeMesh, FacesTowardsTheEyeAreTheFrontFacesOnScreen) {
    World w;
    Camera* cam = w.createObject("Eye")->addComponent<Camera>();
    // The eyes stand in front, at the sides, above and behind. The one above is a little off the
    // vertical, because looking straight down would run along the up vector and leave the rotation
    // undefined.
    const glm::vec3 eyes[] = {{0, 0, -3}, {2, 1.5f, -2}, {-2, -2, 1}, {0.3f, 3, 0.2f}, {1, 0, 2.5f}};
    // An unchanged model, a mirrored one, and one that is stretched unevenly, mirrored and turned
    // all at once.
    const glm::mat4 models[] = {glm::mat4(1.f), glm::scale(glm::mat4(1.f), {-1, 1, 1}),
                                glm::rotate(glm::scale(glm::mat4(1.f), {1.5f, -0.5f, 2}), 0.7f, {1, 1, 0})};
    for (ShapeKind kind :
         {ShapeKind::Box, ShapeKind::Sphere, ShapeKind::Cylinder, ShapeKind::Quad, ShapeKind::Plane}) {
        const MeshData m = makeShapeMesh(kind);
        int checked = 0;
        for (const glm::mat4& model : models) {
            // A negative determinant means an odd number of axes is flipped, which reverses the
            // winding of every triangle.
            const bool mirrored = glm::determinant(glm::mat3(model)) < 0.f;
            // The inverse transpose keeps normals at right angles to their surface when the axes
            // are scaled unevenly; the model matrix itself would tilt them.
            const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(model)));
            for (glm::vec3 eye : eyes) {
                cam->transform().setPosition(eye);
                // Turns the camera to the origin, where each shape sits. The left-handed form
                // matches a camera that looks along +z.
                cam->transform().setRotation(glm::quatLookAtLH(glm::normalize(-eye), glm::vec3(0, 1, 0)));
                const glm::mat4 mvp = cam->projectionMatrix() * cam->viewMatrix() * model;
                for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
                    const MeshVertex* v[3] = {&m.vertices[m.indices[t]], &m.vertices[m.indices[t + 1]],
                                              &m.vertices[m.indices[t + 2]]};
                    glm::vec2 ndc[3];
                    glm::vec3 p[3], side(0.f);
                    for (int k = 0; k < 3; ++k) {
                        glm::vec4 c = mvp * glm::vec4(v[k]->x, v[k]->y, v[k]->z, 1.f);
                        // The perspective divide gives positions as they appear on screen, with y
                        // upwards; winding has to be judged there.
                        ndc[k] = glm::vec2(c) / c.w;
                        p[k] = glm::vec3(model * glm::vec4(v[k]->x, v[k]->y, v[k]->z, 1.f));
                        // Only the direction of the sum is used, so it needs no normalizing.
                        side += normalMat * glm::vec3(v[k]->nx, v[k]->ny, v[k]->nz);
                    }
                    // The flat triangle's normal, on the side its vertex normals say it looks to.
                    glm::vec3 g = glm::cross(p[1] - p[0], p[2] - p[0]);
                    if (glm::length(g) < 1e-9f) continue;  // a point at a pole
                    // The cross product follows the order of the vertices, which is the very thing
                    // under test, so its sign is taken from the stored normals instead.
                    if (glm::dot(g, side) < 0.f) g = -g;
                    // The cosine between the normal and the way to the eye, taken from the
                    // triangle's centre: above 0 it faces the eye, near 0 it is seen edge-on.
                    const float facing =
                        glm::dot(glm::normalize(g), glm::normalize(eye - (p[0] + p[1] + p[2]) / 3.f));
                    const glm::vec2 e1 = ndc[1] - ndc[0], e2 = ndc[2] - ndc[0];
                    // Twice the signed area on screen, positive when the corners run
                    // counter-clockwise.
                    const float area = e1.x * e2.y - e1.y * e2.x;
                    if (std::fabs(facing) < 0.05f || std::fabs(area) < 1e-7f) continue;  // edge-on
                    // Repeats the renderer's flip: on a mirrored model a clockwise triangle, with
                    // a negative area, counts as the front.
                    const bool front = (area > 0.f) != mirrored;
                    ASSERT_EQ(front, facing > 0.f)
                        << shapeKindName(kind) << " triangle " << t / 3 << " eye " << eye.x << "," << eye.y
                        << "," << eye.z << (mirrored ? " mirrored" : "");
                    ++checked;
                }
            }
        }
        // The skips above could leave nothing to compare, and the test would then pass without
        // having looked at a triangle.
        EXPECT_GT(checked, 0) << shapeKindName(kind);
    }
}

// The answer may be true only for a closed shape with the eye and its whole near plane outside.
// False is the careful answer: drawing both sides merely costs time, while skipping back faces
// from inside would leave holes.
TEST(ShapeMesh, BackFacesAreSkippedOnlyWhenTheEyeIsSurelyOutside) {
    struct Case {
        const char* what;
        ShapeKind kind;
        glm::mat4 model;
        glm::vec3 eye;
        // How far from the eye the near plane extends. With the box's face at z = -0.5 and the eye
        // at -0.7 the gap is 0.2, so a reach of 0.4 gets inside.
        float reach;
        bool hidden;
    };
    const glm::mat4 one(1.f);
    // The top lies at y = 0.025. An eye at 1.6 with a reach of 0.4 stays well above it, while one
    // at 0.1 can reach through.
    const glm::mat4 floor = glm::scale(one, {11.2f, 0.05f, 9.6f});
    // Half a side is 1 after the scaling, so the turned corner points at the eye from a distance
    // of 1.414. An eye at 1.5 is about 0.086 away: a reach of 0.04 stays clear and 0.2 does not.
    const glm::mat4 turned = glm::scale(glm::rotate(one, glm::radians(45.f), {0, 1, 0}), glm::vec3(2.f));
    const Case cases[] = {
        {"a box seen from afar", ShapeKind::Box, one, {0, 0, -5}, 0.4f, true},
        {"the eye inside the box", ShapeKind::Box, one, {0.1f, 0.2f, 0}, 0.4f, false},
        {"the near plane reaches into the box", ShapeKind::Box, one, {0, 0, -0.7f}, 0.4f, false},
        {"a thin floor from eye height", ShapeKind::Box, floor, {1, 1.6f, 2}, 0.4f, true},
        {"a thin floor from just above", ShapeKind::Box, floor, {1, 0.1f, 2}, 0.4f, false},
        {"a mirrored box from afar", ShapeKind::Box, glm::scale(one, {-1, 1, 1}), {0, 0, -5}, 0.4f, true},
        {"a turned, grown box just off a corner", ShapeKind::Box, turned, {0, 0, -1.5f}, 0.04f, true},
        {"... with the near plane past the corner", ShapeKind::Box, turned, {0, 0, -1.5f}, 0.2f, false},
        {"a sphere from afar", ShapeKind::Sphere, one, {3, 0, 0}, 0.4f, true},
        {"inside a sphere", ShapeKind::Sphere, glm::scale(one, glm::vec3(10.f)), {1, 1, 1}, 0.4f, false},
        {"a cylinder from afar", ShapeKind::Cylinder, one, {0, 4, 0}, 0.4f, true},
        {"a flat quad is seen from both sides", ShapeKind::Quad, one, {0, 0, -5}, 0.4f, false},
        {"a plane is seen from both sides", ShapeKind::Plane, one, {0, 5, 0}, 0.4f, false},
        {"a box squashed to nothing", ShapeKind::Box, glm::scale(one, {1, 0, 1}), {0, 5, 0}, 0.4f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(backFacesHidden(c.kind, c.model, c.eye, c.reach), c.hidden) << c.what;
    // A 90 degree square view: the near plane's corners are sqrt(3) near distances away.
    EXPECT_NEAR(nearPlaneReach(1.f, 90.f, 1.f), std::sqrt(3.f), 1e-5f);
}

// Halves each side by averaging blocks, to the nearest whole number. In the 4x2 case the left
// block holds 10, 20, 30 and 40, which gives 25, and the right one 200, 200, 0 and 100, which
// gives 125. A side of 1 cannot be halved, so only the other is averaged: 200 and 255 make 227.5,
// stored as 228.
TEST(Mipmaps, EachLevelIsTheMeanOfTheTexelsUnderIt) {
    struct Case {
        const char* what;
        int w, h;
        std::vector<uint8_t> texels;  // one channel shown; all four carry it
        std::vector<uint8_t> want;
    };
    const Case cases[] = {
        {"2x2 to one, rounded", 2, 2, {0, 255, 255, 255}, {191}},
        {"4x2 to 2x1", 4, 2, {10, 20, 200, 200, 30, 40, 0, 100}, {25, 125}},
        {"a column stays a column", 1, 4, {0, 100, 200, 255}, {50, 228}},
        {"an odd width leaves its last texel out", 3, 1, {0, 100, 40}, {50}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> src, out;
        // Writes each value to all four channels, so a mix-up between channels or a wrong stride
        // shows as unequal bytes below.
        for (uint8_t t : c.texels) src.insert(src.end(), {t, t, t, t});
        halveTexture(src, c.w, c.h, out);
        std::vector<uint8_t> got;
        for (size_t i = 0; i < out.size(); i += 4) {
            EXPECT_TRUE(out[i] == out[i + 1] && out[i] == out[i + 2] && out[i] == out[i + 3]) << c.what;
            got.push_back(out[i]);
        }
        EXPECT_EQ(got, c.want) << c.what;
    }
}

TEST(WindowOptions, TakesItsOwnAndLeavesTheRest) {
    std::vector<std::string> args = {
        "kissa",      "--screen", "720x1280", "--overlay-depth", "3",       "--font-dir", "/f",
        "--no-vsync", "--script", "s.txt",    "--window",        "400x700", "--ambient",  "0.5"};
    WindowSettings s;
    std::string error;
    ASSERT_TRUE(WindowSettings::take(args, s, error)) << error;
    // take() edits args in place: its own options go together with their values, and the others
    // stay in order for whoever reads them next.
    EXPECT_EQ(args, (std::vector<std::string>{"kissa", "--screen", "720x1280", "--script", "s.txt"}));
    EXPECT_EQ(s.render.overlayDepth, 3);
    ASSERT_EQ(s.render.fontDirs.size(), 1u);
    EXPECT_EQ(s.render.fontDirs[0], "/f");
    EXPECT_FALSE(s.vsync);
    EXPECT_EQ(s.windowSize, glm::ivec2(400, 700));
    EXPECT_FLOAT_EQ(s.render.ambient, 0.5f);

    // Each row breaks one rule: a value left out, a fraction where a whole number is due, an
    // ambient of 2, a 10x10 window, and an empty program name.
    const std::vector<std::vector<std::string>> bad = {{"kissa", "--overlay-depth"},
                                                       {"kissa", "--overlay-depth", "1.5"},
                                                       {"kissa", "--ambient", "2"},
                                                       {"kissa", "--window", "10x10"},
                                                       {"kissa", "--url-program", ""}};
    // Copied on purpose, because take() changes the list it is given.
    for (auto b : bad) {
        WindowSettings w;
        EXPECT_FALSE(WindowSettings::take(b, w, error)) << b.back();
    }
}

TEST(UrlLauncher, TheAddressIsOneArgumentAndNoShellReadsIt) {
    fs::path dir = fs::temp_directory_path() / ("kissa-url-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path script = dir / "opener.sh", record = dir / "args.txt", pwned = dir / "pwned";
    // The script records the number of its arguments and then each one on its own line. It writes
    // to a temporary name and renames it, so the wait below cannot find a half-written file.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string()
                          << ".tmp' && mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    // Holds a semicolon, a dollar substitution and backticks. Read by a shell, these would run
    // touch and create the file that is checked for at the end.
    const std::string url = "https://example.com/?a=1;touch%20" + pwned.string() + "&b=$(touch " +
                            pwned.string() + ")`touch " + pwned.string() + "`";
    UrlLauncher l(script.string());
    ASSERT_TRUE(l.open(url));
    // open() does not wait for the program, so the test polls for up to 100 times 20 ms, two
    // seconds. If the record never appears, count stays empty and the check on it fails.
    for (int i = 0; i < 100 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(record);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(pwned));
    l.reap();

    UrlLauncher missing((dir / "no-such-program").string());
    // A program that cannot be started has to be reported to the caller and not only fail in the
    // child.
    EXPECT_FALSE(missing.open("https://example.com/"));
    fs::remove_all(dir);
}

// One second of 8-bit mono silence.
fs::path writeClip(const fs::path& dir) {
    fs::path f = dir / "beep.wav";
    std::ofstream o(f, std::ios::binary);
    // Both helpers write the machine's own byte order, and WAV fields are little-endian, so this
    // needs a little-endian machine.
    auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    // One byte per sample, so a second of sound takes as many bytes as the rate.
    const uint32_t rate = 8000, n = rate;
    o << "RIFF";
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, and with the samples 8036.
    u32(36 + n);
    o << "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM; the next 1 is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, equal to the sample rate because a mono 8-bit frame is one byte.
    u32(rate);
    u16(1);
    u16(8);
    o << "data";
    u32(n);
    // Eight-bit WAV samples are unsigned, so silence is the midpoint 128 and not 0.
    for (uint32_t i = 0; i < n; ++i) o.put(char(128));
    return f;
}

// One device and one clip serve the whole suite. Each test begins with every channel halted, so
// its first sound lands on channel 0, the one whose volume the tests read.
class Mixer : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to be set before the device opens, as the driver is chosen then; the dummy driver
        // needs no sound hardware.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        device_ = new AudioDevice();
        ASSERT_TRUE(device_->open());
        dir_ = fs::temp_directory_path() / ("kissa-mix-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        clip_.path = "Sound/Beep";
        clip_.file = writeClip(dir_);
        // Must agree with the one second that writeClip() writes.
        clip_.length = 1.0;
    }
    static void TearDownTestSuite() {
        // The device goes before SDL_Quit, which shuts down the audio system it stands on.
        delete device_;
        SDL_Quit();  // the hint above lives until then
        fs::remove_all(dir_);
    }
    void SetUp() override { Mix_HaltChannel(-1); }

    static AudioDevice* device_;
    static fs::path dir_;
    static AudioClip clip_;
};
AudioDevice* Mixer::device_ = nullptr;
fs::path Mixer::dir_;
AudioClip Mixer::clip_;

TEST_F(Mixer, OneShotsOutliveTheVoiceStopping) {
    SdlAudioBackend b;
    b.play(1, clip_, 1.f, false, false);
    // Played under the same voice number, but on a channel of its own that stop() does not end.
    b.playOneShot(1, clip_, 1.f, false);
    EXPECT_EQ(b.playingChannels(), 2);
    b.stop(1);
    EXPECT_EQ(b.playingChannels(), 1);
}

TEST_F(Mixer, StoppingAFinishedVoiceLeavesTheChannelsNewSoundAlone) {
    SdlAudioBackend b;
    b.play(1, clip_, 1.f, false, false);
    Mix_HaltChannel(-1);                  // voice 1's pass has ended
    b.play(2, clip_, 1.f, false, false);  // and its channel is taken again
    // Voice 1 last played on the channel that voice 2 now has; halting it by the remembered number
    // alone would cut off voice 2.
    b.stop(1);
    EXPECT_EQ(b.playingChannels(), 1);
    b.setVolume(1, 0.f);
    // A volume of -1 only reads the setting. Still at the maximum, it shows that the old voice's
    // zero did not reach the new sound.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

TEST_F(Mixer, VolumeAndMuteReachTheChannel) {
    SdlAudioBackend b;
    b.play(4, clip_, 0.5f, false, true);
    // Half of MIX_MAX_VOLUME, which is 128.
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    b.setMute(4, true);
    EXPECT_EQ(Mix_Volume(0, -1), 0);
    EXPECT_EQ(b.playingChannels(), 1);  // muted, still playing
    b.setMute(4, false);
    // The voice remembers its volume while muted, so unmuting needs no new setVolume().
    EXPECT_EQ(Mix_Volume(0, -1), 64);
    b.setVolume(4, 2.f);
    // A volume above 1 ends at the mixer's maximum.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

TEST_F(Mixer, LoopingTurnedOnAfterThePassEndedStartsAgain) {
    SdlAudioBackend b;
    b.play(3, clip_, 1.f, false, false);
    Mix_HaltChannel(-1);
    b.tick();
    EXPECT_EQ(b.playingChannels(), 0);  // a pass that ended stays ended
    // Only marks the voice as looping; it is the next tick() that finds its channel silent and
    // starts the clip again.
    b.setLoop(3, true);
    b.tick();
    EXPECT_EQ(b.playingChannels(), 1);
    b.stop(3);
    // The loop setting was never turned off, so this shows that tick() leaves a stopped voice
    // alone.
    b.tick();
    EXPECT_EQ(b.playingChannels(), 0);
}

TEST_F(Mixer, AnUnreadableClipPlaysNothing) {
    AudioClip bad = clip_;
    // Given a path of its own, so that a sound kept under the good clip's path could not be played
    // in its place.
    bad.path = "Sound/Broken";
    bad.file = dir_ / "broken.wav";
    std::ofstream(bad.file) << "not a sound";
    SdlAudioBackend b;
    // Looping, so the tick() below meets a voice that wants to play again and must still start
    // nothing.
    b.play(5, bad, 1.f, false, true);
    b.playOneShot(5, bad, 1.f, false);
    b.tick();
    EXPECT_EQ(b.playingChannels(), 0);
}

}  // namespace
}  // namespace engine::sdl

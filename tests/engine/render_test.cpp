/*
 * Checks the render components without drawing anything: material sharing and copying, settings
 * read on activation, the choice of main camera, and the lists that collectRenderScene gathers
 * from a World. Settings take effect when a component wakes, so tests that set them first keep the
 * object inactive, fill in the fields and then activate it. Screen size is shared by the process
 * rather than owned by a World, so the test that changes it puts it back.
 */
#include <gtest/gtest.h>

#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material_library.h"
#include "engine/render/render_scene.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const glm::vec4 kRed(1, 0, 0, 1);
const glm::vec4 kWood(0.6f, 0.4f, 0.2f, 1);

// Settings are applied before the creation hook, as the template loader does.
template <class T>
T* addUnawake(SceneObject* o) {
    // Inactive before the component is added, which holds back its creation hook. The caller must
    // call setActive(true) after filling in the settings, or they are not applied.
    o->setActive(false);
    return o->addComponent<T>();
}

TEST(Material, CopyOnFirstUseLeavesSharedAndOthersAlone) {
    World w;
    Log::clear();
    auto& lib = w.service<MaterialLibrary>();
    Material wood;
    wood.setColor(Material::kColor, kWood);
    wood.setFloat("_Progress", 0.25f);
    lib.define("Wood", wood);

    auto* a = w.createObject("A")->addComponent<Renderer>();
    auto* b = w.createObject("B")->addComponent<Renderer>();
    a->setSharedMaterial("Wood");
    b->setSharedMaterial("Wood");
    // Addresses are compared, not values: both renderers must point at one material, not at two
    // equal ones.
    EXPECT_EQ(&a->sharedMaterial(), &b->sharedMaterial());
    EXPECT_FALSE(a->hasOwnMaterial());

    // The first call makes the copy and later calls return the same one. From then on
    // sharedMaterial() also returns the copy, which is why a reads red below while b and the
    // library keep the wood colour.
    Material& own = a->material();
    own.setColor(Material::kColor, kRed);
    EXPECT_EQ(&a->material(), &own) << "the copy is made once";
    EXPECT_EQ(own.name, "Wood");
    EXPECT_FLOAT_EQ(own.getFloat("_Progress"), 0.25f) << "the copy starts from the shared values";
    EXPECT_EQ(a->sharedMaterial().color(), kRed) << "the renderer now draws its own copy";
    EXPECT_EQ(b->sharedMaterial().color(), kWood);
    EXPECT_EQ(lib.find("Wood")->color(), kWood);

    // Editing the shared one reaches those still sharing it only.
    lib.get("Wood").setColor(Material::kEmissionColor, kRed);
    EXPECT_TRUE(b->sharedMaterial().hasColor(Material::kEmissionColor));
    EXPECT_FALSE(a->sharedMaterial().hasColor(Material::kEmissionColor));

    // Naming a shared material again discards the renderer's own copy along with its red.
    a->setSharedMaterial("Wood");
    EXPECT_FALSE(a->hasOwnMaterial());
    EXPECT_EQ(a->sharedMaterial().color(), kWood);
}

// An unset colour reads as white and an unset float as 0, so hasColor is the way to tell unset
// from a stored white.
TEST(Material, NamedPropertiesDefaultWhenUnset) {
    Material m;
    EXPECT_EQ(m.getColor("_EmissionColor"), glm::vec4(1.f));
    EXPECT_FLOAT_EQ(m.getFloat("_Progress"), 0.f);
    m.setColor("_EmissionColor", kRed);
    EXPECT_TRUE(m.hasColor("_EmissionColor"));
    EXPECT_FALSE(m.hasColor(Material::kColor));
}

TEST(ShapeRenderer, ColourSettingMakesACopyOnlyWhenItDiffers) {
    World w;
    Log::clear();
    Material wood;
    // These values are chosen so that a ShapeRenderer with untouched colour settings has nothing
    // to change, and so makes no copy.
    wood.setColor(Material::kColor, glm::vec4(1));
    wood.setColor(Material::kEmissionColor, glm::vec4(0, 0, 0, 1));
    w.service<MaterialLibrary>().define("Wood", wood);

    SceneObject* plainObj = w.createObject("Plain");
    auto* plain = addUnawake<ShapeRenderer>(plainObj);
    plain->materialName_ = "Wood";
    plain->shapeName_ = "Sphere";
    plainObj->setActive(true);
    EXPECT_FALSE(plain->hasOwnMaterial());
    EXPECT_EQ(plain->shape(), ShapeKind::Sphere);
    EXPECT_EQ(w.createObject("Bare")->addComponent<ShapeRenderer>()->emissionColor(), glm::vec4(0, 0, 0, 1));

    SceneObject* glowObj = w.createObject("Glow");
    auto* glow = addUnawake<ShapeRenderer>(glowObj);
    glow->materialName_ = "Wood";
    // Red differs from the black emission of "Wood", so activation must copy the material before
    // writing to it. The library entry stays black.
    glow->emission_ = Color32{255, 0, 0, 255};
    glowObj->setActive(true);
    ASSERT_TRUE(glow->hasOwnMaterial());
    EXPECT_EQ(glow->sharedMaterial().getColor(Material::kEmissionColor), kRed);
    EXPECT_EQ(w.service<MaterialLibrary>().find("Wood")->getColor(Material::kEmissionColor),
              glm::vec4(0, 0, 0, 1));

    SceneObject* oddObj = w.createObject("Odd");
    auto* odd = addUnawake<ShapeRenderer>(oddObj);
    odd->shapeName_ = "teapot";
    oddObj->setActive(true);
    // An unknown shape name is logged and drawn as a box instead of failing.
    EXPECT_EQ(odd->shape(), ShapeKind::Box);
    EXPECT_TRUE(Log::contains("unknown shape \"teapot\""));
}

TEST(SpriteRenderer, FloatColourIsClampedToBytes) {
    World w;
    auto* s = w.createObject("S")->addComponent<SpriteRenderer>();
    s->setColor(glm::vec4(2.f, -1.f, NAN, 0.5f));
    // 2 is cut to 255, -1 to 0, NaN becomes 0, and 0.5 * 255 = 127.5 is rounded to 128.
    EXPECT_EQ(s->color_, (Color32{255, 0, 0, 128}));
}

TEST(Camera, MainIsFirstEnabledCameraOnActiveTaggedObject) {
    World w;
    EXPECT_EQ(Camera::main(), nullptr);
    w.createObject("Untagged")->addComponent<Camera>();

    SceneObject* hidden = w.createObject("Hidden");
    hidden->setTag("MainCamera");
    hidden->addComponent<Camera>();
    hidden->setActive(false);

    SceneObject* real = w.createObject("Real");
    real->setTag("MainCamera");
    auto* off = real->addComponent<Camera>();
    off->setEnabled(false);
    auto* on = real->addComponent<Camera>();
    // Three cameras come earlier and are each passed over for one reason: no tag, an inactive
    // object, a disabled component. The search therefore has to go on to the second camera of the
    // same object.
    EXPECT_EQ(Camera::main(), on);

    on->setFieldOfView(500.f);
    // 500 is limited to 179 degrees; 35 is within the range and is kept.
    EXPECT_FLOAT_EQ(on->fieldOfView(), 179.f);
    on->setFieldOfView(35.f);
    EXPECT_FLOAT_EQ(on->fieldOfView(), 35.f);
}

TEST(RenderScene, GathersVisibleThingsWithCamerasInDepthOrder) {
    World w;
    auto* back = w.createObject("Back")->addComponent<Camera>();
    back->setDepth(5);
    auto* front = w.createObject("Front")->addComponent<Camera>();
    // Created second but with the lower depth, -1 against 5, so it must come first in the gathered
    // list.
    front->setDepth(-1);
    front->setCullingMask("UI");
    auto* shown = w.createObject("Shown")->addComponent<ShapeRenderer>();
    auto* off = w.createObject("Off")->addComponent<ShapeRenderer>();
    // An inactive object's renderer is left out of the gathered list.
    off->gameObject()->setActive(false);
    SceneObject* lamp = w.createObject("Lamp");
    lamp->setActive(false);
    auto* light = lamp->addComponent<Light>();
    // The type name is turned into a LightType on activation, so it is set while the lamp is
    // inactive.
    light->typeName_ = "point";
    lamp->setActive(true);
    EXPECT_EQ(light->type(), LightType::Point);

    RenderScene rs = collectRenderScene(w);
    EXPECT_EQ(rs.cameras, (std::vector<Camera*>{front, back}));
    EXPECT_EQ(rs.renderers, (std::vector<Renderer*>{shown}));
    EXPECT_EQ(rs.lights, (std::vector<Light*>{light}));
    EXPECT_TRUE(back->sees(*shown));
    EXPECT_FALSE(front->sees(*shown));
    // The mask of front holds only "UI". sees() reads the layer when called, so the change counts
    // without gathering the scene again.
    shown->layer_ = "UI";
    EXPECT_TRUE(front->sees(*shown));
}

TEST(Screen, SizeNeverReachesZero) {
    glm::ivec2 before = screenSize();
    setScreenSize({0, -5});
    // Each side is raised to at least 1, so aspect() has no zero height to divide by and gives 1 /
    // 1 = 1.
    EXPECT_EQ(screenSize(), glm::ivec2(1, 1));
    EXPECT_FLOAT_EQ(Camera::aspect(), 1.f);
    setScreenSize(before);
}

}  // namespace
}  // namespace engine

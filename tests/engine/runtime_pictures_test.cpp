// Pictures made at run time: shown through a sprite path of their own, kept as data headless,
// replaced in place, freed with their holder.
#include "engine/render/runtime_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/files/png.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

ImageRGBA solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    ImageRGBA img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i) img.pixels.insert(img.pixels.end(), {r, g, b, 255});
    return img;
}

// A component that keeps its picture as a field, as a banner or a photo slot would.
class PictureHolder : public Component {
    KISSA_COMPONENT(PictureHolder, Component)
public:
    static void bind(Binder<PictureHolder>&) {}
    RuntimePicture picture;
};
KISSA_REGISTER(PictureHolder)

TEST(RuntimePictures, APhotoReadBackFromDiskShowsOnAnImageAndIsReplacedInPlace) {
    World w;
    Log::clear();
    const auto file =
        std::filesystem::temp_directory_path() / ("kissa-photo-" + std::to_string(::getpid()) + ".png");
    ImageRGBA photo = solid(4, 2, 200, 10, 10);
    ASSERT_TRUE(writePng(file, photo.width, photo.height, photo.pixels));
    auto read = readPng(file);
    std::filesystem::remove(file);
    ASSERT_TRUE(read);

    SceneObject* obj = w.createObject("Photo");
    auto* holder = obj->addComponent<PictureHolder>();
    auto* image = obj->addComponent<Image>();
    ASSERT_TRUE(holder->picture.set(std::move(*read), "photo ss1"));
    image->setSprite(holder->picture.sprite());

    const std::string path = image->sprite().path;
    EXPECT_TRUE(RuntimePictures::isRuntime(path)) << path;
    EXPECT_NE(path.find("photo ss1"), std::string::npos);
    EXPECT_FALSE(resources().spriteExists(path));  // no file of the content answers it
    const ImageRGBA* shown = runtimePictures().find(path);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pixels, photo.pixels);
    EXPECT_EQ(holder->picture.size(), glm::ivec2(4, 2));

    // The next photo of the slot: same sprite, new pixels, a new version for the window.
    const uint64_t before = runtimePictures().version(path);
    ASSERT_TRUE(holder->picture.set(solid(2, 2, 0, 0, 255), "photo ss1"));
    EXPECT_EQ(holder->picture.sprite().path, path);
    EXPECT_NE(runtimePictures().version(path), before);
    EXPECT_EQ(runtimePictures().find(path)->width, 2);

    // A malformed picture is refused with a log line; the last good one stays.
    ImageRGBA broken = solid(2, 2, 1, 2, 3);
    broken.pixels.resize(5);
    EXPECT_FALSE(holder->picture.set(std::move(broken), "photo ss1"));
    EXPECT_TRUE(Log::contains("malformed picture (2x2 with 5 bytes); the old one stays"));
    EXPECT_EQ(runtimePictures().find(path)->width, 2);

    // Freed with its object.
    const uint64_t releases = runtimePictures().releases();
    w.destroy(obj);
    w.frames(1);
    EXPECT_EQ(runtimePictures().find(path), nullptr);
    EXPECT_EQ(runtimePictures().releases(), releases + 1);
    EXPECT_EQ(runtimePictures().count(), 0u);
}

TEST(RuntimePictures, MalformedPicturesGetNoSprite) {
    World w;
    Log::clear();
    ImageRGBA empty;
    EXPECT_TRUE(runtimePictures().add(empty, "banner").empty());
    EXPECT_TRUE(Log::contains("runtime picture \"banner\": malformed picture (0x0 with 0 bytes)"));
    EXPECT_FALSE(runtimePictures().replace(SpriteRef{"runtime:nothing#1"}, solid(1, 1, 0, 0, 0)));
    EXPECT_EQ(runtimePictures().count(), 0u);
}

}  // namespace
}  // namespace engine

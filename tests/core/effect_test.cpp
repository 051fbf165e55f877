// The effect pool "Effect" and the two despawn components of the pooled effects.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/support/effect_pool.h"
#include "core/support/fx_despawn.h"
#include "engine/platform/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace kissa {
namespace {

namespace fs = std::filesystem;

class EffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::clear();
        root = fs::temp_directory_path() / ("kissa_fx_" + std::to_string(::getpid()));
        fs::create_directories(root / "FX");
        std::ofstream(root / "FX" / "Sparkle.json") << R"({"name": "Sparkle", "components": [
            {"type": "FX_AutoDespawn"}], "children": [
            {"name": "Burst", "components": [{"type": "ParticleEffect", "m_Duration": 1.2}]},
            {"name": "Trail", "components": [{"type": "ParticleEffect", "m_Duration": 0.4}]}]})";
        std::ofstream(root / "FX" / "Steam.json") << R"({"name": "Steam", "components": [
            {"type": "FX_TimeDespawn", "m_DespawnTime": 2.0},
            {"type": "ParticleEffect", "m_Looping": true}]})";
        std::ofstream(root / "FX" / "Puff.json") << R"({"name": "Puff", "components": [
            {"type": "FX_TimeDespawn"}]})";
        engine::resources().setRoot(root.string());
    }
    void TearDown() override { fs::remove_all(root); }

    engine::World w;
    fs::path root;
};

TEST_F(EffectTest, AutoDespawnReturnsTheEffectOnTheFirstCheckAfterItDiesOut) {
    EffectPool& pool = EffectPool::Get("Effect");
    engine::SceneObject* fx = pool.Spawn("FX/Sparkle", {1, 2, 3});
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->activeInHierarchy());
    EXPECT_EQ(fx->transform().position(), glm::vec3(1, 2, 3));
    // Checks at 0.5 s and 1.0 s find the burst alive; the one at 1.5 s returns it.
    w.advance(1.45);
    EXPECT_TRUE(pool.IsSpawned(fx));
    w.advance(0.1);
    EXPECT_FALSE(pool.IsSpawned(fx));
    EXPECT_FALSE(fx->activeInHierarchy());
    EXPECT_EQ(pool.waitingCount(), 1u);

    // The next spawn of the same template reuses it and starts it over.
    engine::SceneObject* again = pool.Spawn("FX/Sparkle", {0, 0, 0});
    EXPECT_EQ(again, fx);
    w.advance(1.45);
    EXPECT_TRUE(pool.IsSpawned(fx));
    w.advance(0.1);
    EXPECT_FALSE(pool.IsSpawned(fx));
}

TEST_F(EffectTest, TimeDespawnReturnsTheEffectAfterItsTime) {
    EffectPool& pool = EffectPool::Get();
    engine::SceneObject* steam = pool.Spawn("FX/Steam", {});
    w.advance(1.99);
    EXPECT_TRUE(pool.IsSpawned(steam));  // looping particles do not hold it
    w.advance(0.02);
    EXPECT_FALSE(pool.IsSpawned(steam));

    // With no time set it goes back at the first resumption, one frame later.
    engine::SceneObject* puff = pool.Spawn("FX/Puff", {});
    EXPECT_TRUE(pool.IsSpawned(puff));
    w.frames(1);
    EXPECT_FALSE(pool.IsSpawned(puff));
}

TEST_F(EffectTest, ADisabledEffectEndsItsDespawnRoutine) {
    EffectPool& pool = EffectPool::Get();
    engine::SceneObject* steam = pool.Spawn("FX/Steam", {});
    steam->setActive(false);
    w.advance(3.0);
    EXPECT_TRUE(pool.IsSpawned(steam));  // nobody returned it
    EXPECT_EQ(w.runningRoutineCount(), 0u);
}

TEST_F(EffectTest, BadSpawnsAndDespawnsAreLogged) {
    EffectPool& pool = EffectPool::Get();
    EXPECT_EQ(pool.Spawn("FX/Missing", {}), nullptr);
    EXPECT_TRUE(engine::Log::contains("FX/Missing"));
    engine::SceneObject* stranger = w.createObject("Stranger");
    pool.Despawn(stranger);
    EXPECT_TRUE(engine::Log::contains("Stranger was not handed out"));
    EXPECT_TRUE(stranger->activeSelf());
}

}  // namespace
}  // namespace kissa

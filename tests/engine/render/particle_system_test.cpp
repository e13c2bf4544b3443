/*
 * Plays particle systems over simulated time and checks their counts, their places and their
 * looks. Sprites are read with an identity view, so their centres can be compared with world
 * positions.
 */
#include "engine/render/particle_system.h"

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  static ParticleSprite First(const ParticleSystem& system) {
    return system.Sprites(Mat4(1)).at(0);
  }

  Node& node = Scenes::KeepAlive().AddChild();
};

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsAndLeaveTheSharedRngAlone) {
  auto& master = node.Add<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime = 0.5f});
  auto& smoke = node.AddChild().Add<ParticleSystem>(
      ParticleSettings{.rate = 20, .loop = true, .lifetime = 3, .speed = {1, 2}});
  // A copy of the generator: at the end both must give the same next number, which shows that the
  // particles drew none from the shared one.
  Rng untouched = SharedRng();

  master.Play();
  EXPECT_EQ(master.ParticleCount(), 5);
  Wait(2);
  EXPECT_FALSE(master.IsPlaying());
  // The child gives off 20 a second for 2 seconds, and none of those has reached its 3 seconds
  // yet.
  EXPECT_NEAR(smoke.ParticleCount(), 40, 1);

  master.Stop();
  EXPECT_TRUE(smoke.IsPlaying());
  // A stopped system goes on playing until its last particle dies, here up to 3 seconds after
  // Stop().
  EXPECT_TRUE(StepUntil([&] { return !smoke.IsPlaying(); }, 3.1));
  EXPECT_EQ(SharedRng().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, ParticlesFallAndChangeOverTheirLife) {
  node.SetRotation(Euler({0, 0, 90}));
  auto& system = node.Add<ParticleSystem>(
      ParticleSettings{.lifetime = 2,
                       .gravity = 10,
                       .startColor = {1, 1, 0},
                       .colorOverLifetime = {{0, {1, 1, 1}}, {1, {0, 1, 1}}},
                       .sizeOverLifetime = {{0, 0}, {0.5f, 4}}});
  system.Emit(1);
  Wait(1);
  const ParticleSprite sprite = First(system);
  // After 1 second the fall is 10 * 1 * 1 / 2 = 5, straight down in the world although the node is
  // turned by 90 degrees.
  EXPECT_LT(glm::distance(sprite.center, {0, -5, 0}), 0.2f);
  // Half of the life is over, so the gradient gives (0.5, 1, 1), which is multiplied by the start
  // colour (1, 1, 0).
  EXPECT_NEAR(sprite.color.r, 0.5f, 0.02f);
  EXPECT_EQ(sprite.color.b, 0);
  // The size has reached 4 at half of the life, and the vector spans half of the sprite.
  EXPECT_NEAR(glm::length(sprite.right), 2, 0.05f);
}

TEST_F(ParticleSystemTest, OnlyWorldSpaceParticlesStayBehind) {
  auto& local = node.Add<ParticleSystem>();
  auto& world = node.Add<ParticleSystem>(ParticleSettings{.worldSpace = true});
  local.Emit(1);
  world.Emit(1);
  node.SetPosition({7, 0, 0});
  EXPECT_EQ(First(local).center.x, 7);
  EXPECT_EQ(First(world).center.x, 0);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndActivatingRestarts) {
  auto& system = node.Add<ParticleSystem>(
      ParticleSettings{.burst = 9, .playOnEnable = true, .maxParticles = 4});
  node.SetActive(false);
  system.Emit(2);
  // Covers two rules: the burst from the start is gone, and Emit() adds nothing while the node is
  // inactive.
  EXPECT_EQ(system.ParticleCount(), 0);
  node.SetActive(true);
  // The burst of 9 is cut to the limit of 4.
  EXPECT_EQ(system.ParticleCount(), 4);
}

}  // namespace
}  // namespace boltara

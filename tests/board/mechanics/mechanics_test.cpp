/*
 * Plays small boards on which some screws carry a mechanic, and checks when a held screw may go
 * and that the mechanic's look disappears. A test equips screws by index while the board is built,
 * then taps, ghosts or steps in a set order. That order matters, since some checks are about the
 * frames between two moves.
 */
#include "board/mechanics/game_mechanic_dovez_shape.h"
#include "board/mechanics/game_mechanic_ice.h"
#include "board/mechanics/game_mechanic_lock.h"
#include "board/mechanics/game_mechanic_magnet.h"
#include "board/mechanics/game_mechanic_rope.h"
#include "board/mechanics/game_mechanic_shutter.h"
#include "board/mechanics/mechanic_renderers.h"
#include "support/board_test.h"

namespace boltara {
namespace {

class MechanicsTest : public OneColorBoardTest {
 protected:
  using Screws = std::vector<Dovez*>;

  // Equips after the wall is made, because the screws have to exist, but still inside the builder,
  // so the mechanics are there when the build goes on.
  static NodeBuilder WallWith(std::function<void(const Screws&)> equip) {
    return [equip](Node& node) {
      Wall(6)(node);
      equip(node.GetAllInChildren<Dovez>(Inactive::Include));
    };
  }
  template <class Mechanic>
  static Mechanic& Put(Dovez* screw) {
    return screw->GetNode().Add<Mechanic>();
  }

  // Taps it, and tells whether it went.
  bool Pull(int index) {
    TapScrew(index);
    return Screw(index).State() != DovezState::Idle;
  }
  size_t Looks() const { return level->GetNode().GetAllInChildren<MechanicRenderer>().size(); }
};

TEST_F(MechanicsTest, IceMeltsByOneLayerForEachBrother) {
  Play(WallWith([](const Screws& screws) { Put<GameMechanic_Ice>(screws[0]); }));
  Node& ice = Screw(0).GetNode().GetInChildren<GameMechanic_IceRender>()->GetNode();
  // Tapping screw 0 must shake the ice and cost no layer. Pulling screws 3, 2 and 1 in turn takes
  // off one layer each time.
  for (int layers = 3; layers > 0; --layers) {
    EXPECT_EQ(ice.GetAllInChildren<MeshRenderer>().size(), layers);
    EXPECT_FALSE(Pull(0));
    EXPECT_TRUE(StepUntil([&] { return ice.LocalPosition() != Vec3(0); }, 0.1));
    EXPECT_TRUE(StepUntil([&] { return ice.LocalPosition() == Vec3(0); }, 0.3));
    EXPECT_TRUE(Pull(layers));
  }
  EXPECT_TRUE(Pull(0));
  EXPECT_EQ(Looks(), 0);
}

TEST_F(MechanicsTest, ALockOpensWhenAllItsKeysHaveArrivedOrTheirScrewsAreGone) {
  Play(WallWith([](const Screws& screws) {
    Put<GameMechanic_Lock>(screws[0]);
    for (const int i : {3, 4, 5}) Put<GameMechanic_Key>(screws[i]);
  }));
  EXPECT_TRUE(Pull(4));
  Screw(3).GhostDestroy();
  Wait(1);
  // Still to be seen are the lock and the key of screw 5.
  EXPECT_EQ(Looks(), 2);
  EXPECT_TRUE(Pull(5));
  // The last key is still on its way, and the lock holds until it arrives.
  EXPECT_FALSE(Pull(0));
  EXPECT_TRUE(StepUntil([&] { return Looks() == 0; }, 1));
  EXPECT_TRUE(Pull(0));
}

TEST_F(MechanicsTest, AShutterTogglesWithEachBrother) {
  Play(WallWith([](const Screws& screws) { Put<GameMechanic_Shutter>(screws[0]); }));
  EXPECT_FALSE(Pull(0));
  EXPECT_TRUE(Pull(1));
  // Asked without a pull, which would take screw 0 away before the shutter can close again.
  EXPECT_FALSE(Screw(0).IsBlockedByBlocker());
  EXPECT_TRUE(Pull(2));
  EXPECT_FALSE(Pull(0));
  EXPECT_TRUE(Pull(3));
  EXPECT_TRUE(Pull(0));
  Step();
  EXPECT_EQ(Looks(), 0);
}

TEST_F(MechanicsTest, MagnetsWaitForEachOtherAndLeaveTogether) {
  Play([](Node& node) {
    Level& made = BuildEmptyLevel(node);
    // Each frees its part, which starts to move before the other screw is pulled.
    Dovez& source = AddScrew(AddPart(made, {-1.5f, 0, 0}, Vec3(1)), {0, 0, -0.5f});
    Put<GameMechanic_Magnet>(&source).initTarget =
        AddScrew(AddPart(made, {1.5f, 0, 0}, Vec3(1)), {0, 0, -0.5f});
    // Spans y from -0.25 to 1.25 in front of screw 1. That covers screw 1, and screw 0, though
    // uncovered itself, has to wait with it.
    AddScrew(AddPart(made, {1.5f, 0.5f, -0.75f}, {0.5f, 1.5f, 0.2f}), {0, 0.5f, -0.1f});
  });
  EXPECT_FALSE(Pull(0));
  Screw(2).GhostDestroy();

  ASSERT_TRUE(Screw(1).TryMove());
  // The partner follows with a delay: not within 5 frames, but by the eighth.
  Step(5);
  EXPECT_EQ(Screw(0).State(), DovezState::Idle);
  Step(3);
  EXPECT_NE(Screw(0).State(), DovezState::Idle);
  EXPECT_EQ(Looks(), 0);
}

TEST_F(MechanicsTest, AStarIsSetBeforeTheBuildAndARopeStopsIt) {
  Build(WallWith([](const Screws& screws) {
    Put<GameMechanic_DovezShape>(screws[1]);
    Put<GameMechanic_Rope>(screws[2]);
  }));
  EXPECT_EQ(Screw(1).Shape(), EDovezShape::Star);
  EXPECT_EQ(Logged("not implemented"), 1);
  TakeErrors();
}

}  // namespace
}  // namespace boltara

/*
 * Checks how parts, planks and cubes behave as their screws leave: swinging on the last one,
 * standing still, falling out of the level, turning see-through or being broken. Most of the work
 * goes through a bar on two screws in front of a wall with a third. Tests remove screws by hand
 * and step frames until the physics has had its effect.
 */
#include "board/obstacles/cube.h"
#include "board/obstacles/plank.h"
#include "support/board_test.h"

namespace boltara {
namespace {

using enum eColorType;
using State = DynamicObstacleBase::State;

class ObstacleTest : public OneColorBoardTest {
 protected:
  // Screws 0 and 1 hold a level bar by its ends; the others are in a wall behind it.
  void PlayBar(bool swings, Vec3 thirdScrew = {0, 2, 0}) {
    Play([=](Node& node) {
      Level& made = BuildEmptyLevel(node);
      Node& bar = AddPart(made, {0, 0, -0.25f}, {3, 0.5f, 0.2f});
      // With this flag set the bar stands still on its last screw; without it, the bar swings.
      bar.Get<ObjectPart>()->SetParkinson(!swings);
      for (const float x : {-1.25f, 1.25f}) AddScrew(bar, {x, 0, -0.1f});
      AddScrew(AddPart(made, {0, 0, 0.3f}, {5, 5, 0.6f}), thirdScrew - kForward * 0.3f);
    });
    // The bar was added before the wall, so it is the front obstacle.
    bar = dynamic_cast<ObjectPart*>(level->Obstacles().front().Get());
  }

  const std::string& MaterialOfBar() const { return bar->Renders().front()->material.name; }
  static const std::string& MaterialOf(const Dovez& screw) {
    return screw.GetNode().GetInChildren<MeshRenderer>()->material.name;
  }

  Ref<ObjectPart> bar;
};

TEST_F(ObstacleTest, APartSwingsOnItsLastScrewThenFallsOutOfTheLevel) {
  PlayBar(true);
  Node& node = bar->GetNode();
  TapScrew(1);
  EXPECT_EQ(bar->GetState(), State::Joint);
  EXPECT_TRUE(node.Find("Hole"));
  // The bar's centre is 1.25 from the screw it hangs on, so -1.2 is almost straight down.
  EXPECT_TRUE(StepUntil([&] { return node.Position().y < -1.2f; }, 2));

  const auto offScrew = [&] {
    return glm::distance(node.TransformPoint({-1.25f, 0, -0.1f}), Screw(0).GetNode().Position());
  };
  level->DragContainer()->SetLocalScale(1.5f);
  for (int frame = 0; frame < 120; ++frame) {
    IRotateService::Service().Rotate({900, 400});
    Step();
    // Turning and scaling must not pull the bar off its screw. Frame 0 is let off, as the new
    // scale has only just been set.
    if (frame > 0) ASSERT_LT(offScrew(), 1e-3f) << frame;
  }

  ASSERT_TRUE(Screw(0).TryMove());
  EXPECT_EQ(bar->GetState(), State::Free);
  EXPECT_TRUE(StepUntil([&] { return level->Obstacles().size() == 1; }, 4));
}

TEST_F(ObstacleTest, ARigidPartStandsStillUntilItsLastScrewLeaves) {
  PlayBar(false);
  const Vec3 place = bar->GetNode().Position();
  TapScrew(1);
  Wait(1);
  EXPECT_EQ(bar->GetNode().Position(), place);
  TapScrew(0);
  EXPECT_TRUE(StepUntil([&] { return !bar->GetNode().IsActiveSelf(); }, 4));
}

TEST_F(ObstacleTest, ASwingingPartNeverComesToCoverAFreeScrew) {
  // Right where the bar would hang, and too low for it to touch the head.
  PlayBar(true, {-1.25f, -2, 0});
  TapScrew(1);
  // Hanging straight down, the bar would reach y -2.75 and so lie over the screw at -2.
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    ASSERT_FALSE(Screw(2).IsBlocked()) << frame;
  }
  // Shows that the bar did swing down and was not simply held in place.
  EXPECT_LT(bar->GetNode().Position().y, -1);
}

TEST_F(ObstacleTest, SeeThroughComesAndGoesAlsoForAScrewThatLeavesMeanwhile) {
  PlayBar(false);
  bar->ShowTransparent();
  EXPECT_EQ(MaterialOfBar(), "SeeThrough");
  EXPECT_EQ(MaterialOf(Screw(0)), "Outline");
  EXPECT_EQ(MaterialOf(Screw(2)), "Glossy");

  Screw(0).TryMove();
  Screw(1).TryMove();
  bar->HideTransparent();
  EXPECT_EQ(MaterialOf(Screw(0)), "Glossy");
  // Both of its screws have left, so the bar no longer turns see-through.
  bar->ShowTransparent();
  EXPECT_EQ(MaterialOfBar(), "Matte");
}

TEST_F(ObstacleTest, BreakFindsEveryScrewAPlaceAndReportsOnce) {
  Play(Wall(12), {Red, Red, Red, Red, Red, Red, Blue, Blue, Blue, Blue, Blue, Blue});
  Obstacle& wall = *level->Obstacles().front();
  int reports = 0;
  wall.RegisterOnDestroy(owner, [&](Obstacle&) { ++reports; });

  const Task<> blow = wall.Break();
  // Three reds go into a box at once, while the fourth stays Idle until the task has run.
  EXPECT_EQ(Screw(2).State(), DovezState::Box);
  EXPECT_EQ(Screw(3).State(), DovezState::Idle);
  Finish(blow);
  EXPECT_NE(Screw(3).State(), DovezState::Idle);
  wall.DestroyObstacle();
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(StepUntil([] { return Progress().GetLevelProgress() == 1; }, 20));
}

TEST_F(ObstacleTest, OneScrewHoldsAPlankAndTheCubeBelowAndAGhostTakesBothAtOnce) {
  Play([](Node& node) {
    Level& made = BuildEmptyLevel(node);
    Node& plank = made.ObstacleContainer().AddChild();
    plank.SetLocalPosition({0, 0, -0.6f});
    plank.Add<BoxCollider>(Vec3(3, 0.5f, 0.2f));
    plank.Add<Plank>();
    Node& cube = made.ObstacleContainer().AddChild();
    cube.Add<BoxCollider>();
    cube.Add<Cube>();
    for (const float x : {-1.2f, 1.2f, 0.0f}) {
      // The plank's back is at z -0.5 and a screw from -0.7 reaches to -0.4, so the middle one
      // also holds the cube. Those at 1.2 to either side hold the plank alone.
      AddScrew(made.LayerContainer(), {x, 0, -0.7f}).joinDistance = 0.3f;
    }
  });
  Screw(0).GhostDestroy();
  Screw(1).GhostDestroy();
  EXPECT_EQ(level->Obstacles().size(), 2);
  Screw(2).GhostDestroy();
  EXPECT_TRUE(level->Obstacles().empty());
}

}  // namespace
}  // namespace boltara

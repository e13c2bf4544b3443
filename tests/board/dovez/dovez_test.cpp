/*
 * Plays small boards and checks when a screw may leave: which screws block it, what a tap or a
 * direct move does, and how a flight ends in its hole. Builder functions make the boards; the
 * tests then act through taps or move calls and step frames while the flights run. A smaller z is
 * nearer the eye.
 */
#include "board/dovez/dovez_animation.h"
#include "board/picking/pick_dovez_event.h"
#include "contracts/board_feedback.h"
#include "support/board_test.h"
#include "ui/theme/pictures.h"

namespace boltara {
namespace {

using PickingTest = BoardTest;

class DovezTest : public OneColorBoardTest {
 protected:
  // Three slabs before each other. Screws 0 and 1 hold the rear one, and the middle one lies over
  // screw 0; screw 2 holds that, under the front one; screw 3 holds the front one.
  static void Stack(Node& node) {
    Level& level = BuildEmptyLevel(node);
    Node& rear = AddPart(level, {0, 0, 0}, {4, 4, 0.2f});
    AddScrew(rear, {-1, 0, -0.1f});
    AddScrew(rear, {1.5f, 1.5f, -0.1f});
    // The middle slab spans x from -1.5 to 1.5 and y from -0.5 to 0.5, which covers screw 0 at
    // (-1, 0) but not screw 1 at (1.5, 1.5).
    AddScrew(AddPart(level, {0, 0, -0.35f}, {3, 1, 0.2f}), {1, 0, -0.1f});
    Node& front = AddPart(level, {1, -0.6f, -0.7f}, {1, 2, 0.2f});
    AddScrew(front, {0, -0.6f, -0.1f});
    // Screws 4 and 5 belong to the rear slab too, above the other slabs' upper edges at 0.5 and
    // 0.4, so nothing covers them.
    AddScrew(rear, {-1.5f, 1.5f, -0.1f});
    AddScrew(rear, {0, 1.5f, -0.1f});
  }

  // By the order in which they were made, which is not the level's.
  Dovez& Made(int index) const {
    DovezList screws = level->Screws();
    // Instance ids are taken to rise in order of creation. The sort works on a copy, so the
    // level's own order stays.
    std::ranges::sort(screws, {}, &Object::InstanceId);
    return *screws.at(index);
  }
};

struct Haptics : IBoltaraVibrationService {
  void PlayVibrationPickDovez() override { ++picked; }
  void PlayVibrationDovezBlocked() override { ++blocked; }
  void VibrationBoxComplete() override {}
  int picked = 0, blocked = 0;
};

TEST_F(DovezTest, AScrewWaitsForEveryScrewAboveIt) {
  Play(Stack);
  EXPECT_EQ(Made(0).BlockScrewsDirect(), DovezList{Made(2)});
  // The chain is followed: screw 3 blocks screw 2, so screw 0 waits for both.
  EXPECT_EQ(Made(0).BlockScrews(), (DovezList{Made(2), Made(3)}));
  EXPECT_EQ(Made(0).ScrewsBrother(), (DovezList{Made(1), Made(4), Made(5)}));
  EXPECT_TRUE(Made(0).IsHardBlock());
  EXPECT_TRUE(Made(2).IsSoftBlock());
  EXPECT_TRUE(Made(1).IsPublicDovez());
  EXPECT_NEAR(Made(1).GetNode().WorldScale().x, 1.1f, 1e-5f);
  EXPECT_EQ(Made(0).GetNode().Name(), "Dovez 5");

  EXPECT_TRUE(Made(3).TryMove());
  // The score drops at once, while screw 2 may need some frames to come free, and screw 0 still
  // waits for it.
  EXPECT_EQ(Made(0).DovezScore(), 1);
  EXPECT_TRUE(StepUntil([&] { return !Made(2).IsBlocked(); }));
  EXPECT_TRUE(Made(0).IsBlocked());
}

TEST_F(DovezTest, ScrewsThatBlockEachOtherCountThemselvesAndOnlyTheLaterHasANeighbour) {
  Build([](Node& node) {
    Level& made = BuildEmptyLevel(node);
    AddScrew(AddPart(made, {0, 0, 0}, {3, 3, 0.2f}), {-1, 0, -0.1f});
    Node& front = AddPart(made, {0, 0, -0.4f}, {3, 3, 0.2f});
    // Set into the rear face of the front slab and facing backwards, this screw has the rear slab
    // before its head, while the front slab covers screw 0.
    AddScrew(front, {1, 0, 0.1f}, kForward);
    AddScrew(AddPart(made, {0, 3, 0}, Vec3(1)), {0, 0, -0.5f});
  });
  // Each is reached again through the other, so each score is the other screw plus itself.
  EXPECT_EQ(Screw(0).DovezScore(), 2);
  EXPECT_EQ(Screw(1).DovezScore(), 2);
  EXPECT_FALSE(Screw(0).IsNeightborWith(Screw(1).Color()));
  EXPECT_TRUE(Screw(1).IsNeightborWith(Screw(0).Color()));
}

TEST_F(DovezTest, AScrewInsideAShellIsHiddenUntilTheCameraSeesIt) {
  Play([](Node& node) {
    Level& made = BuildEmptyLevel(node);
    AddScrew(AddPart(made, {0, 0, 0}, Vec3(0.5f)), {0, 0, -0.25f});
    Node& shell = AddPart(made, {0, 0, 0}, Vec3(3));
    AddScrew(shell, {-1, 0, -1.5f});
    AddScrew(shell, {1, 0, -1.5f});
  });
  Wait(2);
  EXPECT_EQ(Screw(0).DovezScore(), 0.5f);
  TapScrew(0);
  EXPECT_EQ(Screw(0).State(), DovezState::Idle);

  level->Obstacles()[1]->DestroyObstacle();
  Step(45);
  EXPECT_FALSE(Screw(0).IsHiddenDovez());
}

TEST_F(DovezTest, ACoveredScrewRattlesAndAFreeOneFlies) {
  const Haptics& haptics = Services::Create<Haptics, IBoltaraVibrationService>();
  Play(Stack);
  EXPECT_FALSE(Made(0).TryMove());
  // The refused move still lifts the body at once, without a step: that is the rattle.
  EXPECT_GT(Made(0).dovezAnimation->body->LocalPosition().y, 0);
  EXPECT_EQ(haptics.blocked, 1);

  int firstMoves = 0;
  level->SetOnFirstMove([&] { ++firstMoves; });
  TapScrew(Made(1));
  TapScrew(Made(4));
  EXPECT_EQ(Made(1).State(), DovezState::Box);
  EXPECT_FALSE(Made(1).TryMove());
  Settle();
  const Node& seat = Made(1).LinkedHole()->GetRootTransform();
  EXPECT_LT(glm::distance(Made(1).dovezAnimation->body->Position(), seat.Position()), 1e-3f);
  EXPECT_NE(Made(1).LinkedHole(), Made(4).LinkedHole());
  EXPECT_EQ(haptics.picked, 2);
  EXPECT_EQ(firstMoves, 1);
}

TEST_F(PickingTest, OnlyAShortTapClearOfTheUiMovesAScrew) {
  Play(Wall(15));
  int touchDowns = 0;
  PickDovezEvent::Register(owner, [&](Dovez&) { ++touchDowns; });

  // Ten pixels already make a drag and 9.9 are still a tap; the point is rounded so that the ten
  // are exact.
  const Vec2 point = glm::round(ScreenPointOf(Screw(0)));
  Drag(point, point + Vec2(10, 0), 0);
  EXPECT_EQ(Screw(0).State(), DovezState::Idle);
  EXPECT_EQ(touchDowns, 1);

  Node& cover = Mount(*canvas, Overlay(Plate("ui/glow").Stretch().BlockTouches()));
  TapScrew(0);
  EXPECT_EQ(Screw(0).State(), DovezState::Idle);
  cover.Destroy();
  Wait(1);

  const Vec2 again = ScreenPointOf(Screw(0));
  Drag(again, again + Vec2(9.9f, 0), 0);
  EXPECT_NE(Screw(0).State(), DovezState::Idle);
}

TEST_F(PickingTest, NothingIsPickedWhileTheRowIsFull) {
  Play(Wall(15));
  for (int i = 0; i < 4; ++i) TapScrew(*IdleScrew(false));
  EXPECT_EQ(TempRow().GetFreeHoleCount(), 0);
  EXPECT_FALSE(IdleScrew(false)->TryMove());

  const Dovez& wanted = *IdleScrew(true);
  TapScrew(wanted);
  EXPECT_EQ(wanted.State(), DovezState::Idle);
}

TEST_F(PickingTest, ANewFlightEndsTheOldOneAndFreesItsHole) {
  Play(Wall(15));
  // Unscrewing, in the air, and screwing in.
  for (const int frames : {5, 30, 55}) {
    Dovez& screw = *IdleScrew(true);
    screw.TryMoveTemp();
    Step(frames);
    ASSERT_TRUE(screw.TryMoveBox());
    // Checked without a step in between: the new move has to free the row's hole at once.
    EXPECT_EQ(TempRow().GetFreeHoleCount(), 4);
    EXPECT_FALSE(TempRow().IsDovezMovingInside());
    ASSERT_TRUE(StepUntil([] { return !Boxes().IsDovezMovingInside(); }));
    EXPECT_EQ(screw.GetNode().Parent(), &screw.LinkedHole()->GetRootTransform());
    EXPECT_EQ(screw.GetNode().LocalPosition(), Vec3(0));
  }
}

TEST_F(DovezTest, GhostsClearTheLevelOnce) {
  Play(Stack);
  int clears = 0;
  level->SetOnClearObstacles([&] { ++clears; });
  // i / 2 visits each of the six screws twice; the second call must not clear the level again.
  for (int i = 0; i < 12; ++i) Screw(i / 2).GhostDestroy();
  EXPECT_EQ(Progress().CurrentDovez(), 0);
  EXPECT_EQ(clears, 1);
}

}  // namespace
}  // namespace boltara

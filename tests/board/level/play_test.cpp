#include <map>

#include <fmt/core.h>

#include "board/contracts/layer_mask_config.h"
#include "board/dovez/dovez.h"
#include "board/picking/pick_dovez_handle.h"
#include "board/progress/dovez_progress_counter.h"
#include "board/progress/level_bounders.h"
#include "board/tutorial/tutorial_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "support/board_test.h"

namespace boltara {
namespace {

class PlayTest : public BoardTest {
 protected:
  // Taps a free screw in sight, one with a box if there is any, or else drags the model round.
  void MakeAMove() {
    Settle();
    for (const bool withBox : {true, false}) {
      for (const Ref<Dovez>& screw : level->Screws()) {
        if (!screw || screw->State() != DovezState::Idle || screw->CanMoveBox() != withBox)
          continue;
        if (screw->IsBlocked() || PickDovezHandle::DovezAt(ScreenPointOf(*screw)) != screw.Get())
          continue;
        if (withBox || TempRow().GetFreeHoleCount() > 1) return TapScrew(*screw);
      }
    }
    const Vec2 middle = Screen::Size() / 2.0f;
    Drag(middle, middle + Vec2(170, 40));
    Wait(1);
  }

  bool PlayToTheEnd() {
    for (int move = 0; move < 200 && Progress().GetLevelProgress() < 1; ++move) MakeAMove();
    return Progress().GetLevelProgress() == 1;
  }

  static DovezProgressCounter& Counter() { return *Scenes::Find<DovezProgressCounter>(); }

  static bool OnAHead(Vec2 point) {
    std::array<RayHit, 10> buffer;
    const auto hits = Physics::RaycastAll(Camera::Main()->ScreenPointToRay(point), 100,
                                          LayerMaskConfig::CLICK_LAYER_MASK, buffer);
    return std::ranges::any_of(hits, [](const RayHit& hit) { return hit.GetNode().Get<Dovez>(); });
  }
};

TEST_F(PlayTest, TheFirstLevelTeachesTapThenTurnAndIsPlayedToTheEnd) {
  BuildFile("first_steps");
  Start(1);
  auto& tutorial = *level->GetNode().Get<TutorialController>();
  int wins = 0, clears = 0;
  Action onWin = [&] { ++wins; };
  level->SetOnClearObstacles([&] { ++clears; });
  tutorial.StartTutorial(onWin);
  Step();
  EXPECT_TRUE(tutorial.handRoot->IsActiveInHierarchy());

  // Far from the screw, and held until the next step has begun.
  const Vec2 corner = Screen::Size() * 0.9f;
  Input::QueueDown(0, corner);
  Wait(1);
  EXPECT_EQ(std::ranges::count(level->Screws(), DovezState::Idle, &Dovez::State),
            Progress().TotalDovezCount() - 1);
  EXPECT_EQ(tutorial.CurrentStep(), eTutorialStep::Step2);
  Input::QueueUp(0, corner);
  Step();

  for (int drag = 0; drag < 3; ++drag) {
    EXPECT_EQ(tutorial.CurrentStep(), eTutorialStep::Step2);
    Drag(corner, corner - Vec2(70, 0));
  }
  Wait(0.6);
  EXPECT_TRUE(tutorial.step3->GetNode().IsActiveSelf());

  EXPECT_TRUE(PlayToTheEnd());
  EXPECT_EQ(Counter().txtDovezCount->GetText(), fmt::format("{0}/{0}", level->Screws().size()));
  EXPECT_TRUE(StepUntil([&] { return clears == 1; }));
  onWin();
  EXPECT_EQ(wins, 1);
  EXPECT_FALSE(tutorial.step3->GetNode().IsActiveSelf());
}

// Each pass of a large board's build is spread over frames, a share of its screws in each, so that
// no frame of the build takes the whole board at once.
TEST_F(PlayTest, ALargeBoardIsBuiltAShareOfItsScrewsAtATime) {
  constexpr int kRows = 34, kColumns = 30;
  const NodeBuilder board = [](Node& node) {
    Node& slab = AddPart(BuildEmptyLevel(node), Vec3(0), {24, 26, 0.6f});
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        AddScrew(slab, {column * 0.7f - 10.2f, 11.5f - row * 0.7f, -0.3f});
      }
    }
  };
  Finish(Scenes::Unload(kScene));
  level = Instantiate(Scenes::Load(kScene), "Level", board).Get<Level>();
  const Task<> build = level->InitLevel();
  // The first pass moves each screw under the layers.
  size_t moved = 0, mostInAFrame = 0;
  EXPECT_TRUE(StepUntil([&] {
    const size_t now = level->LayerContainer().Children().size();
    mostInAFrame = std::max(mostInAFrame, now - moved);
    moved = now;
    return build.IsDone();
  }));
  EXPECT_EQ(moved, size_t{kRows * kColumns});
  EXPECT_LE(mostInAFrame, moved / 3);
  // Every pass reached every screw: each has its colour, in threes.
  std::map<eColorType, int> colours;
  for (const Ref<Dovez>& screw : level->Screws()) ++colours[screw->Color()];
  EXPECT_FALSE(colours.contains(eColorType::None));
  for (const auto& [colour, count] : colours) EXPECT_EQ(count % 3, 0);
}

TEST_F(PlayTest, ALevelCanBeWonWhateverItsNumberOfScrews) {
  int shortLists = 0;
  for (const int screws : {1, 7, 22, 25, 26, 28, 29, 31}) {
    Play(Wall(screws));
    for (const std::string& error : TakeErrors()) {
      shortLists += std::stoi(error.substr(error.rfind(':') + 1)) < screws;
    }
    EXPECT_TRUE(PlayToTheEnd()) << screws;
  }
  EXPECT_GT(shortLists, 0);
}

// A touch just off a small head still takes its screw; one far from every head takes none.
TEST_F(PlayTest, ATouchNearAHeadTakesItsScrewAndOneFarFromAllTakesNone) {
  Play(Wall(15));
  Settle();
  const float reach = Screen::Size().x * 7.0f / 65.0f / 2;
  // The leftmost screw in sight, and empty space to its left.
  Dovez* edge = nullptr;
  for (const Ref<Dovez>& screw : level->Screws()) {
    if (PickDovezHandle::DovezAt(ScreenPointOf(*screw)) != screw.Get()) continue;
    if (!edge || ScreenPointOf(*screw).x < ScreenPointOf(*edge).x) edge = screw.Get();
  }
  ASSERT_NE(edge, nullptr);
  const Vec2 centre = ScreenPointOf(*edge);
  float rim = 0;
  while (OnAHead(centre - Vec2(rim, 0))) ++rim;
  ASSERT_LT(rim, reach) << "the heads are drawn smaller than a fingertip here";

  EXPECT_EQ(PickDovezHandle::DovezAt(centre - Vec2((rim + reach) / 2, 0)), edge);
  EXPECT_EQ(PickDovezHandle::DovezAt(centre - Vec2(reach * 0.95f, 0)), edge);
  EXPECT_EQ(PickDovezHandle::DovezAt(centre - Vec2(reach * 2.5f, 0)), nullptr);
}

// Holding the part beside a head sees through the part and its release takes nothing; a short tap
// at the same point takes the screw.
TEST_F(PlayTest, OnlyAShortTapTakesTheScrewWithinAFingertip) {
  Play(Wall(15));
  Settle();
  // Just off the head of the leftmost screw of the top row, on the part.
  const Dovez& edge = Screw(0);
  const float reach = Screen::Size().x * 7.0f / 65.0f / 2;
  float rim = 0;
  while (OnAHead(ScreenPointOf(edge) - Vec2(rim, 0))) ++rim;
  const Vec2 near = ScreenPointOf(edge) - Vec2((rim + reach) / 2, 0);
  ASSERT_EQ(PickDovezHandle::DovezAt(near), &edge);
  const MeshRenderer& wall = *level->ObstacleContainer().Find("Part")->Get<MeshRenderer>();
  const Material solid = wall.material;

  Input::QueueDown(0, near);
  Wait(0.3);
  EXPECT_NE(wall.material, solid);
  Input::QueueUp(0, near);
  Step();
  EXPECT_EQ(wall.material, solid);
  Wait(0.5);
  EXPECT_EQ(edge.State(), DovezState::Idle);

  // A finger's tap lasts a few frames.
  Input::QueueDown(0, near);
  Wait(0.1);
  Input::QueueUp(0, near);
  Step();
  EXPECT_NE(edge.State(), DovezState::Idle);
}

TEST_F(PlayTest, TheIntrosEndWithEverythingInPlace) {
  Build(Wall(15));
  Boxes().SetLevel(*level, 2);
  Finish(Boxes().StartCreateBox());
  const std::vector<IGameIntro*> pieces = Scenes::FindAll<IGameIntro>();
  ASSERT_EQ(pieces.size(), 4u);
  for (IGameIntro* piece : pieces) piece->PrepareIntro();
  EXPECT_FALSE(Boxes().GetActiveBoxes()[0]->IsActiveAndEnabled());

  Finish(level->PlayIntroLevel());
  for (IGameIntro* piece : pieces) Finish(piece->PlayIntro());
  EXPECT_EQ(Counter().txtDovezCount->GetText(), "0/15");
  EXPECT_EQ(Counter().rectBar->UiRect().Size().x, 200);
  EXPECT_LT(glm::length(Counter().dovezIntro->GetNode().LocalPosition()), 0.01f);
  EXPECT_NEAR(ILevelBounderService::Service().GetBounds().Size().x, 4.4f, 0.01f);
  level->StartGame();
  EXPECT_TRUE(PlayToTheEnd());
}

TEST_F(PlayTest, TheSceneCanGoWhileEverythingMoves) {
  for (const double seconds : {0.1, 1.2, 2.4}) {
    Play(Wall(15));
    while (Dovez* screw = IdleScrew(true)) screw->TryMove();
    IdleScrew(false)->TryMove();
    Finish(TempRow().CleanBroom({}));
    Wait(seconds);
    Finish(Scenes::Unload(kScene));
    Wait(2);
    EXPECT_EQ(IBoxCreatorService::TryGet(), nullptr);
    EXPECT_EQ(Services::TryGet<Level>(), nullptr);
  }
}

}  // namespace
}  // namespace boltara

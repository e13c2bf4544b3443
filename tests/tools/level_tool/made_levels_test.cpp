/*
 * Puts made levels on the real board and compares what the board says with what the level tool
 * reported: the parts, the covered screws, the size on the screen, and whether all of it can be
 * taken apart. That test depends on its order, since the text must pass the checker before it is
 * instantiated, and the camera must settle before anything is measured. The shorter tests cover
 * the tint of planks and loading by address.
 */
#include "board/level/level_loader.h"
#include "board/level_file/level_file.h"
#include "board/tutorial/tutorial_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "level_tool/level_check.h"
#include "level_tool/level_maker.h"
#include "support/board_test.h"

namespace boltara {
namespace {

using MadeLevels = BoardTest;

// The tool has its own idea of the board's probes and of its camera; here the board is asked.
TEST_F(MadeLevels, AreOnTheBoardWhatTheToolTakesThemFor) {
  const std::string text = MakeLevel(R"({"screws":72,"colors":5,"radius":3.5,"inner":0.5,
    "mechanics":"star 3 ice 1 shutter 1 lock 1 magnet 1","parts":[
    "core: cyl .8,2 on 0,0,0 ; static",
    "panel: cyl 1.1,2 wall .3 arc -60,60 on 0,0,0 ; ring 3",
    "head: ball 1 at 0,2.8,0 ; rigid",
    "c: cubes sand 111 *3 ; at 0,-.5,0",
    "bar: plank -1,-.5,-1.6 1,-.5,-1.6"]})")
                               .text;
  const LevelReport report = CheckLevel("made", text);
  ASSERT_TRUE(report.problems.empty()) << report.problems[0];

  level = InstantiateLevel(Scenes::Load(kScene), ParseLevelFile("made", text));
  Finish(level->InitLevel());
  Start();
  const auto count = [&](auto is) {
    // Empty references are passed over before the question is put; std::invoke takes member
    // functions and lambdas alike.
    return std::ranges::count_if(level->Screws(),
                                 [&](auto& screw) { return screw && std::invoke(is, *screw); });
  };
  EXPECT_EQ(std::ssize(level->Obstacles()), report.parts);
  EXPECT_EQ(count(&Dovez::IsBlocked), report.covered);
  EXPECT_GE(count(&Dovez::IsBlockedByBlocker), 2);
  EXPECT_EQ(count([](Dovez& screw) { return screw.Shape() == EDovezShape::Star; }), 3);

  // The framing is final once the camera has followed the level, as it does when play starts.
  IGameCamera::Service().StartCameraFollowLevel();
  Wait(1);
  // Scales to a screen 1080 wide, so the limits below hold at any size: the middle is always 540.
  const auto screenX = [](float x) {
    return Camera::Main()->WorldToScreenPoint({x, 0, 0}).x * 1080 / Screen::Size().x;
  };
  EXPECT_GE(screenX(kScrewHeadRadius) - screenX(-kScrewHeadRadius), 55);
  // The model turns about the upright axis by itself, and stays on the screen as it does.
  float left = 1080, right = 0;
  for (const MeshRenderer* renderer : level->Root().GetAllInChildren<MeshRenderer>()) {
    if (!renderer->mesh) continue;
    for (const Vec3& local : renderer->mesh->positions) {
      const Vec3 point = renderer->GetNode().TransformPoint(local);
      // Turns each corner of each mesh about the upright axis through the origin in 24 steps and
      // keeps the outermost x of them all. The limits of 8 and 1072 leave the same margin on both
      // sides.
      for (int degrees = 0; degrees < 360; degrees += 15) {
        const Vec3 turned = AngleAxis(static_cast<float>(degrees), kUp) * point;
        const float x = Camera::Main()->WorldToScreenPoint(turned).x * 1080 / Screen::Size().x;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  EXPECT_GT(left, 8);
  EXPECT_LT(right, 1072);
  EXPECT_GT(right - left, 900) << "fills the width";

  // Each round removes the screws that are free, and the ten frames let the board react before the
  // next. The fixed number of rounds makes a level that gets stuck fail below instead of looping
  // for ever.
  for (int round = 0; round < 20; ++round) {
    for (const Ref<Dovez>& screw : level->Screws()) {
      if (screw && !screw->IsBlocked() && !screw->IsBlockedByBlocker()) screw->GhostDestroy();
    }
    Step(10);
  }
  EXPECT_TRUE(level->Obstacles().empty());
}

TEST_F(MadeLevels, HavePlanksThatPaintThemselvesUnlessTheyAreGivenAColour) {
  const LevelFile file = ParseLevelFile("planks", R"({"parts":[
    "bare: plank -1,0,0 1,0,0",
    "painted: plank -1,1,0 1,1,0 coral",
    "sawn: wedge 2,1,.2 mint at 0,2,0 ; plank"],
    "placed":{"bare":"0,0,-.1 front","painted":"0,1,-.1 front","sawn":"0,2,-.1 front"}})");
  EXPECT_TRUE(file.isCubeBuild);

  std::vector<bool> isTinted;
  for (Node* body : InstantiateLevel(Scenes::Load(kScene), file).ObstacleContainerList()) {
    // A colour other than the default means that the renderer tints the plank. Only "bare" names
    // no colour, so it alone is expected to be tinted.
    isTinted.push_back(body->Get<MeshRenderer>()->color != Rgba());
  }
  EXPECT_EQ(isTinted, (std::vector{true, false, false}));
}

TEST_F(MadeLevels, LoadByAddressAndLeaveNothingWhenTheyCannot) {
  Node& parent = Scenes::Load(kScene).AddChild();
  // The coroutine keeps its own copy of an address taken by value. The captures stay in the
  // lambda, which therefore has to outlive the task.
  const auto load = [&](std::string address) -> Task<> {
    level = co_await LoadLevelAsset(parent, address);
  };
  Finish(load("no_such_level"));
  // Taking the expected error also keeps the fixture from reporting it at the end.
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_TRUE(parent.Children().empty());

  Finish(load("first_steps"));
  ASSERT_TRUE(level);
  EXPECT_TRUE(level->GetNode().Get<TutorialController>());
}

}  // namespace
}  // namespace boltara

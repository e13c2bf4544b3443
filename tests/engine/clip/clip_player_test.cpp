/*
 * Plays short clips on a small node tree and checks the pose, the order of events and the fate of
 * whatever waits on a clip. The fixture sends both events and completions into one list, so each
 * comparison also fixes their order relative to each other. The stepping calls move time by a
 * sixtieth of a second per frame.
 */
#include "engine/clip/clip_player.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/clip/clip_states.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace boltara {
namespace {

using Names = std::vector<std::string>;

class ClipPlayerTest : public EngineTest {
 protected:
  ClipPlayerTest() {
    // Clip positions add to this rest pose: halfway through Swing the arm is at 10 + 50 = 60, and
    // at its end at 110.
    arm.UiRect().SetAnchoredPosition({10, 0});
    // End is added before Hit but comes later; the tests expect events by time, not in the order
    // added.
    player.Add(Clip("Swing")
                   .Move("Arm", {{0, {0, 0}}, {1, {100, 0}, Ease::Linear}})
                   .Fade("Arm", {{0, 1}, {1, 0}})
                   .Event(1, "End")
                   .Event(0.5f, "Hit"));
    player.Add(Clip("Idle").Scale("Arm", {{0, 2}, {0.5f, 3}}).Event(0, "Beat").Looping());
    player.onEvent.Subscribe(owner, [&](const std::string& name) { heard.push_back(name); });
    player.onComplete.Subscribe(owner, [&](const std::string& name) { heard.push_back(name); });
  }

  Node& node = Scenes::KeepAlive().AddChild();
  Node& arm = node.AddChild("Arm");
  ClipPlayer& player = node.Add<ClipPlayer>();
  Names heard;
};

TEST_F(ClipPlayerTest, AClipMovesFromTheRestPoseAndHoldsItsEnd) {
  player.Play();
  Step(30);
  EXPECT_NEAR(arm.UiRect().AnchoredPosition().x, 60, 0.1f);
  EXPECT_EQ(heard, Names{"Hit"});
  Step(90);
  EXPECT_EQ(arm.UiRect().AnchoredPosition().x, 110);
  EXPECT_EQ(heard, (Names{"Hit", "End", "Swing"}));

  // Idle has no keys for position or alpha, so both must return to rest and not keep what Swing
  // left.
  player.Play("Idle");
  EXPECT_EQ(arm.UiRect().AnchoredPosition().x, 10);
  EXPECT_EQ(arm.Get<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(arm.LocalScale().x, 2);
}

TEST_F(ClipPlayerTest, AQueuedClipFollowsTheRoundOfALoop) {
  player.Play("Idle");
  Step(40);
  // After 40 frames, 0.67 s, Idle is in its second round; Swing has to wait until that ends at 1
  // s.
  player.Queue("Swing");
  player.Queue("Idle", false);
  EXPECT_TRUE(StepUntil([&] { return !player.IsPlaying(); }));
  EXPECT_EQ(heard, (Names{"Beat", "Idle", "Beat", "Idle", "Hit", "End", "Swing", "Beat", "Idle"}));
}

TEST_F(ClipPlayerTest, AListenerMayReplaceTheClip) {
  player.On("Hit", owner, [&] { player.Play("Idle", false); });
  // One frame now covers 100 / 60 = 1.67 s, past both Hit and End; once Hit's listener has
  // replaced the clip, the rest of Swing must stay silent.
  player.timeScale = 100;
  player.Play("Swing");
  Step(3);
  EXPECT_EQ(heard, (Names{"Hit", "Beat", "Idle"}));
}

TEST_F(ClipPlayerTest, AnAwaiterIsNeverLeftHanging) {
  // Destroying the node comes last because it takes the player with it, and each round uses the
  // player.
  const std::vector<Action> endings{
      [&] { Step(60); },
      [&] { player.Play("Idle"); },
      [&] { player.SetEnabled(false); },
      [&] { node.Destroy(); },
  };
  for (const Action& end : endings) {
    player.SetEnabled(true);
    const TaskHandle task =
        Scenes::KeepAlive().Run([&]() -> Task<> { co_await player.Play("Swing"); });
    Step(5);
    EXPECT_TRUE(task.IsRunning());
    end();
    Step(2);
    EXPECT_FALSE(task.IsRunning());
  }
}

TEST_F(ClipPlayerTest, OnceThenALoopWithTheAttachmentChosen) {
  Node& hand = arm.AddChild("Hand");
  const Node& sword = hand.AddChild("Sword");
  const Node& shield = hand.AddChild("Shield");
  player.SetAttachment("Arm/Hand", "Shield");
  EXPECT_TRUE(!sword.IsActiveSelf() && shield.IsActiveSelf());

  bool once = false;
  Scenes::KeepAlive().Run([&]() -> Task<> {
    co_await player.Play("Swing", false);
    once = true;
  });
  player.Queue("Idle", true);
  Wait(0.9);
  EXPECT_FALSE(once);
  Wait(1.2);
  EXPECT_TRUE(once);
  EXPECT_TRUE(player.IsPlaying());
  // Swing ends at 1 s and Idle's rounds start at 1, 1.5 and 2 s, so the 2.1 s waited end on a
  // third Beat.
  EXPECT_EQ(heard, (Names{"Hit", "End", "Swing", "Beat", "Idle", "Beat", "Idle", "Beat"}));
}

TEST_F(ClipPlayerTest, ATriggerAnswersTheLengthOfTheStatePlayingWhenItIsSet) {
  player.Add(Clip("Fall").Lasting(2));
  node.SetActive(false);
  ClipStates& states = node.Add<ClipStates>();
  states.State("Idle").State("Swing", "Idle").State("Fall");
  states.Transition("Go", "Swing", "Idle").Transition("Trip", "Fall").Transition("Fly", "Sky");
  node.SetActive(true);
  ASSERT_EQ(states.CurrentState(), "Idle");

  // The answer is the length of the state being left: Go gives Idle's 0.5 and then, from Swing, 1.
  // Jump belongs to no transition and changes nothing.
  EXPECT_EQ(states.SetTrigger("Jump"), 0.5f);
  EXPECT_EQ(states.SetTrigger("Go"), 0.5f);
  EXPECT_EQ(states.SetTrigger("Go"), 1);
  EXPECT_EQ(states.CurrentState(), "Swing");
  bool swung = false;
  Scenes::KeepAlive().Run([&]() -> Task<> {
    co_await states.CurrentRun();
    swung = true;
  });
  Wait(1.05);
  EXPECT_TRUE(swung);
  EXPECT_EQ(states.CurrentState(), "Idle");

  player.timeScale = 2;
  // Double speed halves the lengths: 0.5 / 2 for Idle, then 2 / 2 for Fall.
  EXPECT_EQ(states.SetTrigger("Trip"), 0.25f);
  EXPECT_EQ(states.SetTrigger("Trip"), 1);
  EXPECT_EQ(states.CurrentState(), "Fall");
  EXPECT_EQ(states.CurrentLength(), 1);
  EXPECT_THROW(states.SetTrigger("Fly"), std::invalid_argument);
}

TEST_F(ClipPlayerTest, ACloneAnimatesAndDressesItsOwnNodes) {
  arm.Add<Image>();
  player.Add(Skin("Red").Tint("Arm", {1, 0, 0}));
  player.Play("Swing");
  // Cloned in mid-play, the copy carries on with Swing by itself, so stopping the original must
  // not reach it.
  Node& copy = node.Clone(Scenes::KeepAlive());
  player.Stop();
  copy.Get<ClipPlayer>()->SetSkin("Red");
  Step(60);
  EXPECT_EQ(copy.Find("Arm")->UiRect().AnchoredPosition().x, 110);
  EXPECT_EQ(copy.Find("Arm")->Get<Image>()->color.g, 0);
  EXPECT_EQ(arm.UiRect().AnchoredPosition().x, 10);
  EXPECT_EQ(arm.Get<Image>()->color.g, 1);
}

TEST_F(ClipPlayerTest, MistakesInAuthoringAreReported) {
  // Adding a clip for a node that does not exist is accepted and fails on Play; keys out of time
  // order fail while the clip is being written.
  player.Add(Clip("Kick").Turn("Leg", {{0, 0}, {1, 90}}));
  EXPECT_THROW(player.Play("Dance"), std::invalid_argument);
  EXPECT_THROW(player.Play("Kick"), std::invalid_argument);
  EXPECT_THROW(player.SetSkin("Gold"), std::invalid_argument);
  EXPECT_THROW(Clip("Back").Turn("", {{1, 0}, {0, 90}}), std::invalid_argument);
}

}  // namespace
}  // namespace boltara

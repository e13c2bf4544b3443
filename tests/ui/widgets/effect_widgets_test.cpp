#include "contracts/audio.h"
#include "engine/canvas/shine.h"
#include "engine/clip/clip_player.h"
#include "engine/tween/tween_animation.h"
#include "support/ui_test.h"
#include "ui/widgets/horizontal_scroll_snap.h"
#include "ui/widgets/shiny_effect_player.h"
#include "ui/widgets/small_effects.h"
#include "ui/widgets/state_marks.h"

namespace boltara {
namespace {

// Notes the two sounds these widgets are expected to ask for and ignores the rest.
struct HeardAudio : IAudioService {
  void PlaySoundLock() override { heard += "lock"; }
  void PlaySoundAppear() override { heard += "appear"; }
  void PlaySoundUI(const SoundClip&) override {}
  void PlaySoundFx(const SoundClip&) override {}
  void PlaySoundClick() override {}
  void PlaySoundCoin() override {}
  void PlaySoundChestOpen() override {}
  void PlaySoundPropShow() override {}
  void PlaySoundPropCollect() override {}
  void PlaySoundPropPopup() override {}
  void PlaySoundBrokenBallon() override {}
  void PlaySoundLockMLS() override {}
  void PlaySoundFall() override {}

  std::string heard;
};

class EffectWidgetsTest : public UiTest {
 protected:
  void AddTween(const std::string& id) {
    // Records the id when the tween is requested and returns an empty one, so playing takes no
    // time.
    node.AddChild().Add<TweenAnimation>(id, [this, id](Node&) {
      played += id + " ";
      return Tween();
    });
  }

  // The sound comes after 0.3 s, and the node is hidden after 1.3 s.
  void ExpectSoundThenHiding(const char* sound, const Node& shown) {
    // The waits add up to 0.25, 0.35, 1.25 and 1.4 s, just either side of both moments.
    Wait(0.25);
    EXPECT_EQ(audio.heard, "");
    Wait(0.1);
    EXPECT_EQ(audio.heard, sound);
    Wait(0.9);
    EXPECT_TRUE(shown.IsActiveSelf());
    Wait(0.15);
    EXPECT_FALSE(shown.IsActiveSelf());
  }

  HeardAudio& audio = Services::Create<HeardAudio, IAudioService>();
  Node& node = canvas->AddChild();
  std::string played;
};

TEST_F(EffectWidgetsTest, AFinishedMarkCelebratesAndEndsQuietlyWithItsNode) {
  for (const char* id : {"Finish", "NotFinish", "Finished"}) AddTween(id);
  auto& mark = node.Add<UIFinish>();
  mark._FinishIcon = node.AddChild();
  mark._vfxPass = node.AddChild();
  mark.SetState(false);
  EXPECT_FALSE(mark._FinishIcon->IsActiveSelf());
  mark.OnFinish();
  EXPECT_EQ(played, "NotFinish Finished Finish ");
  ExpectSoundThenHiding("appear", *mark._vfxPass);

  mark.OnFinish();
  // Destroyed before the second sound is due; "appear" must then have been heard once, not twice.
  node.Destroy();
  Wait(2);
  EXPECT_EQ(audio.heard, "appear");
}

TEST_F(EffectWidgetsTest, ALockSpringsOpenThenHides) {
  auto& lock = node.Add<UILock>();
  lock.m_AnimLock = node.Add<ClipPlayer>().Add(Clip("Lock")).Add(Clip("Unlock"));
  lock.SetState(false);
  lock.SetState(true);
  // Asking for the locked state must bring back the "Lock" clip after the unlocked state was set.
  EXPECT_EQ(lock.m_AnimLock->CurrentClip(), "Lock");
  lock.OnUnlock();
  EXPECT_EQ(lock.m_AnimLock->CurrentClip(), "Unlock");
  ExpectSoundThenHiding("lock", node);
}

TEST_F(EffectWidgetsTest, TweensReplayOnEachShowingAndAClipsEventIsRelayed) {
  AddTween("showOnEnable");
  AddTween("other");
  node.Add<PlayTweenOnEnable>();
  node.SetActive(false);
  node.SetActive(true);

  node.Add<ClipPlayer>().Add(Clip("Reveal").Event(0.1f, "Trigger"));
  auto& relay = node.Add<AnimationTrigger>();
  relay.onTrigger.Subscribe(owner, [&] { played += "triggered"; });
  relay.Play();
  Wait(0.2);
  // Played once when the component was added and once when the node was shown again; the tween
  // called "other" must stay out of it.
  EXPECT_EQ(played, "showOnEnable showOnEnable triggered");
}

TEST_F(EffectWidgetsTest, ACircleTakesItsHeightFromTheCentresDepth) {
  auto& circle = node.Add<CircularMovement>();
  circle.center = {1, 2, 3};
  circle.speed = glm::radians(90.0f);
  Step(60);
  // x is back at the centre's 1, and y is 8, which is 5 above the centre's z of 3. The centre's
  // own y is not the base, and z stays 0.
  EXPECT_LT(glm::distance(node.LocalPosition(), Vec3(1, 8, 0)), 0.01f);
}

TEST_F(EffectWidgetsTest, AShineWaitsSweepsRestsAndSweepsAgain) {
  const Shine& shine = node.Add<Shine>();
  node.Add<ShinyEffectPlayer>();
  // Still in the first wait, so the shine has not moved.
  Wait(0.45);
  EXPECT_EQ(shine.location, 0);
  ASSERT_TRUE(StepUntil([&] { return shine.location >= 0.999f; }));
  // Nearly a second after the sweep it must still rest at the end; the next sweep has to begin
  // within the 1.2 s after that.
  Wait(0.95);
  EXPECT_GE(shine.location, 0.999f);
  EXPECT_TRUE(StepUntil([&] { return shine.location < 0.01f; }, 1.2));
}

TEST_F(EffectWidgetsTest, ACarouselSnapsToAFlickAndGoesRoundByItself) {
  node.UiRect().SetSize({800, 400});
  auto& snap = node.Add<HorizontalScrollSnap>();
  const std::array screens{&snap.AddScreen(), &snap.AddScreen(), &snap.AddScreen()};
  const auto restsOn = [&](int screen) {
    return glm::distance(ScreenCenterOf(*screens[screen]), ScreenCenterOf(node)) < 0.5f;
  };

  // A short, slow drag falls back to the same screen. The second covers 300 of 800, less than
  // half, so its speed is what carries it on to the next.
  Drag(ScreenCenterOf(node), ScreenCenterOf(node) - Vec2(100, 0), 60);
  Wait(0.5);
  EXPECT_TRUE(restsOn(0));
  Drag(ScreenCenterOf(node), ScreenCenterOf(node) - Vec2(300, 0), 5);
  Wait(0.5);
  EXPECT_TRUE(restsOn(1));

  node.Add<AutoScrollHorizontalSnap>();
  // Time for one automatic step, from screen 1 to 2; the next one wraps round to 0.
  Wait(2.5);
  EXPECT_TRUE(restsOn(2));
  Wait(2);
  EXPECT_TRUE(restsOn(0));
}

}  // namespace
}  // namespace boltara

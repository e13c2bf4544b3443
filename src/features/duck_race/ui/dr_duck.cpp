/*
 * Draws a lane's duck, animates it and moves it between the lane's start and finish marks.
 * DuckTrack builds the lane and binds the runner, the marks and the bubble to a DR_Duck;
 * DuckCharacter builds the figure with its clips and the states that chain them. A move or a fall
 * triggers a clip, waits for the length that PlayAnim returns, and then changes place and score.
 * _Progress holds where the duck stands from 0 to 1, and the next run starts from it.
 */
#include "features/duck_race/ui/dr_duck.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/clip/clip_player.h"
#include "engine/clip/clip_states.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "ui/theme/theme.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara::DuckRace {
namespace {

// The same for any distance, so a duck with further to go runs faster.
constexpr float kRunSeconds = 2;
constexpr float kBubbleScaleSeconds = 0.5f;
constexpr float kBubbleFadeSeconds = 0.3f;
constexpr double kBubbleRest = 0.5;
// As long as RestartClip, whose last key is at 0.5, so the bubble returns once the duck is up.
constexpr double kAfterRestart = 0.5;

constexpr Vec2 kSize{200, 190};
// Scaling and stretching about the middle of the bottom edge keeps the feet on the ground at any
// size.
constexpr Vec2 kPivotBottom{0.5f, 0};
// The runner is drawn at about half size in the lowest lanes: the bubble and its count are twice
// as large as they are to be read.
constexpr Vec2 kBubbleSize{150, 125};
constexpr float kBubbleCount = 70;

// These paths must match the names and nesting in DuckCharacter. Head and Wing lie under Body and
// follow its moves; the feet are Body's siblings and stay put when it bobs.
constexpr const char* kRig = "Rig";
constexpr const char* kBody = "Rig/Body";
constexpr const char* kHead = "Rig/Body/Head";
constexpr const char* kWing = "Rig/Body/Wing";
constexpr const char* kFootBack = "Rig/FootBack";
constexpr const char* kFootFront = "Rig/FootFront";
constexpr const char* kDust = "Rig/Dust";
constexpr const char* kStars = "Rig/Stars";

// Waddling on the spot, looking about.
Clip Idle() {
  // The last keys at 1.6 equal the first ones, so the loop has no jump. Body bobs twice in that
  // time.
  return Clip(duck_clip::kIdle)
      .Move(kBody, {{0, {0, 0}}, {0.4f, {0, 5}}, {0.8f, {0, 0}}, {1.2f, {0, 5}}, {1.6f, {0, 0}}})
      .Turn(kBody, {{0, 0}, {0.4f, 3}, {1.2f, -3}, {1.6f, 0}})
      .Turn(kHead, {{0, 0}, {0.5f, 8}, {0.9f, 8}, {1.3f, -4}, {1.6f, 0}})
      .Turn(kWing, {{0, 0}, {1.1f, 0}, {1.25f, 18}, {1.4f, 0}, {1.6f, 0}})
      .Looping();
}

// The wind-up: it crouches and leans back, wings cocked.
Clip Antic() {
  // Ends where Run begins, with the body turned to -8 and the wing to 10, so the change between
  // the two clips doesn't show there.
  return Clip(duck_clip::kAntic)
      .Stretch(kRig, {{0, {1, 1}}, {0.25f, {1.12f, 0.86f}, Ease::OutQuad}, {0.4f, {0.94f, 1.08f}}})
      .Turn(kBody, {{0, 0}, {0.25f, 10}, {0.4f, -8}})
      .Turn(kWing, {{0, 0}, {0.25f, 30}, {0.4f, 10}})
      .Turn(kHead, {{0, 0}, {0.25f, -6}, {0.4f, 0}});
}

// Running flat out: bouncing, feet paddling, wings flapping.
Clip Run() {
  // One cycle of 0.4 seconds holds two bounces and one full stride, the feet always turned
  // opposite ways. A run of kRunSeconds fits five cycles. The dust is hidden in the layout, so the
  // clip has to show it.
  return Clip(duck_clip::kRun)
      .Move(kRig, {{0, {0, 0}},
                   {0.1f, {0, 16}, Ease::OutQuad},
                   {0.2f, {0, 0}, Ease::InQuad},
                   {0.3f, {0, 16}, Ease::OutQuad},
                   {0.4f, {0, 0}, Ease::InQuad}})
      .Turn(kBody, {{0, -8}, {0.2f, -12}, {0.4f, -8}})
      .Turn(kFootBack, {{0, 30}, {0.2f, -30}, {0.4f, 30}})
      .Turn(kFootFront, {{0, -30}, {0.2f, 30}, {0.4f, -30}})
      .Turn(kWing, {{0, 10}, {0.1f, 45}, {0.2f, 10}, {0.3f, 45}, {0.4f, 10}})
      .Show(kDust, {{0, true}})
      .Scale(kDust, {{0, 0.5f}, {0.2f, 1}, {0.4f, 0.5f}})
      .Fade(kDust, {{0, 0.8f}, {0.2f, 0.2f}, {0.4f, 0.8f}})
      .Looping();
}

// The arrival: a hop with the wings spread, and a proud shake of the tail.
Clip EndClip() {
  // The duck lands at 0.36, and only from there does the squash begin. The key {1, 1} at 0.36
  // holds the shape until then; without it the duck would already flatten in the air.
  return Clip(duck_clip::kEnd)
      .Move(kRig, {{0, {0, 0}},
                   {0.18f, {0, 34}, Ease::OutQuad},
                   {0.36f, {0, 0}, Ease::InQuad},
                   {0.5f, {0, 0}}})
      .Stretch(
          kRig,
          {{0, {1, 1}}, {0.36f, {1, 1}}, {0.42f, {1.15f, 0.85f}}, {0.6f, {1, 1}, Ease::OutBack}})
      .Turn(kWing, {{0, 0}, {0.1f, 60}, {0.25f, 20}, {0.35f, 60}, {0.6f, 0}})
      .Turn(kHead, {{0, 0}, {0.18f, -12}, {0.6f, 0}});
}

// It trips and lands on its face, seeing stars.
Clip FailClip() {
  // The stars appear at 0.45, the moment of landing. The last pose, moved by 30, turned to -66 and
  // with the wing at 90, is the one that Down starts from.
  return Clip(duck_clip::kFail)
      .Move(kRig, {{0, {0, 0}}, {0.15f, {6, 24}, Ease::OutQuad}, {0.45f, {30, 0}, Ease::InQuad}})
      .Turn(kRig, {{0, 0}, {0.15f, -20}, {0.45f, -70, Ease::InQuad}, {0.6f, -62}, {0.7f, -66}})
      .Turn(kWing, {{0, 0}, {0.15f, 70}, {0.45f, 90}})
      .Turn(kFootBack, {{0, 0}, {0.3f, 40}})
      .Turn(kFootFront, {{0, 0}, {0.3f, -20}})
      .Show(kStars, {{0, false}, {0.45f, true}})
      .Scale(kStars, {{0.45f, 0.2f}, {0.7f, 1, Ease::OutBack}});
}

// Lying there, dizzy.
Clip Down() {
  // A single key holds the rig in the pose in which the fall left it, while the wing and the stars
  // go on moving.
  return Clip(duck_clip::kDown)
      .Move(kRig, {{0, {30, 0}}})
      .Turn(kRig, {{0, -66}})
      .Turn(kWing, {{0, 90}, {0.4f, 80}, {0.8f, 90}})
      .Show(kStars, {{0, true}})
      .Turn(kStars, {{0, 0}, {0.8f, 180}})
      .Looping();
}

// Back on its feet, shaking itself off.
Clip RestartClip() {
  return Clip(duck_clip::kRestart)
      .Move(kRig, {{0, {0, 0}}, {0.15f, {0, 20}, Ease::OutQuad}, {0.3f, {0, 0}, Ease::InQuad}})
      .Turn(kRig, {{0, -40}, {0.2f, 6}, {0.35f, -4}, {0.5f, 0}})
      .Turn(kHead, {{0, 0}, {0.3f, 10}, {0.4f, -10}, {0.5f, 0}})
      .Stretch(kRig, {{0.3f, {1.1f, 0.9f}}, {0.5f, {1, 1}, Ease::OutBack}});
}

// The pivot lies near the top of the picture, so the foot swings from the leg, not about its own
// middle.
Element Foot(const char* name, Vec2 place) {
  return Picture("duck_race/duck_foot").Name(name).Pivot({0.3f, 0.85f}).At(anchor::kBottom, place);
}

// Waits for a tween on a node that may go meanwhile.
Task<> Await(Tween tween) { co_await tween; }

}  // namespace

// Values outside 0 to 1 are held at the marks. Between them the place is a straight blend: with
// marks at x = 80 and x = 580, 0.25 gives 80 + 0.25 * 500 = 205. Local positions can be mixed like
// this because the runner and both marks have the same parent in DuckTrack.
void DR_Duck::SetDuckPos(float pValue) {
  const float v = std::clamp(pValue, 0.0f, 1.0f);
  const Vec3 start = _StartPos->LocalPosition();
  const Vec3 end = _EndPos->LocalPosition();
  _RTDuck->SetLocalPosition({start.x + v * (end.x - start.x), start.y + v * (end.y - start.y), 0});
}

void DR_Duck::SetDuckScore(int pValue) { _IWTBubbleScore->SetText(fmt::format("{}", pValue)); }

// Returns what SetTrigger gives; RunTo and DuckFail take it as the clip's length in seconds and
// wait for it.
float DR_Duck::PlayAnim(const std::string& pAnim) { return _AnimDuck->SetTrigger(pAnim); }

// Takes effect at once, whereas SetStateDuck places the duck a frame later. It therefore needs a
// track that is already laid out.
void DR_Duck::ResetStateDuck() {
  _Progress = 0;
  SetDuckPos(0);
  SetDuckScore(0);
}

// _Progress is set right away, although the duck is drawn there a frame later. A MoveDuck called
// in the same frame thus starts from the new value, and its wind-up leaves time for the placing.
void DR_Duck::SetStateDuck(int pScore, float pProgress) {
  _Progress = pProgress;
  Component::Run(Place(pScore, pProgress));
}

// The track is laid out in the frame after the lane is built, so the marks stand still only then.
Task<> DR_Duck::Place(int score, float progress) {
  co_await NextFrame();
  SetDuckPos(progress);
  SetDuckScore(score);
}

// Starts the run and returns at once; DuckFail, in contrast, hands its task to the caller.
void DR_Duck::MoveDuck(int pScore, float pProgress) { Component::Run(RunTo(pScore, pProgress)); }

Task<> DR_Duck::RunTo(int score, float progress) {
  // Runs alongside the wind-up. The hiding takes 0.5 + 0.3 + 0.5 = 1.3 seconds and ends by killing
  // the bubble's tweens, so it has to be over before ShowBubbleScore starts its own. The 2 seconds
  // of running alone see to that here.
  Component::Run(HideBubbleScore());
  const float windUp = PlayAnim(Antic);
  // Rounded down to whole milliseconds, so the wait doesn't outlast the clip: 0.4167 becomes
  // 0.416. Run needs no trigger, as the states pass from Antic to it by themselves.
  co_await Delay(std::floor(windUp * 1000) / 1000);
  // Writing each value back to _Progress means that a run broken off leaves it where the duck
  // stands, and the next one goes on from there.
  co_await tween::Value(*this, _Progress, progress, kRunSeconds, [this](float value) {
    _Progress = value;
    SetDuckPos(value);
  });
  // The new count is set while the bubble is hidden, so the number changes unseen and appears on
  // arrival.
  SetDuckScore(score);
  Component::Run(ShowBubbleScore());
  // Ends the looping Run, which has no successor of its own; End then passes to Idle.
  PlayAnim(End);
}

// The duck falls where it stands and is put back to the start with a score of 0 only after the
// fall. The fall leads to Down, a loop, so it takes the trigger for Restart to get the duck up
// again.
Task<> DR_Duck::DuckFail() {
  Component::Run(HideBubbleScore());
  const float fall = PlayAnim(Fail);
  co_await Delay(std::floor(fall * 1000) / 1000);
  SetStateDuck(0, 0);
  PlayAnim(Restart);
  co_await Delay(kAfterRestart);
  Component::Run(ShowBubbleScore());
}

Task<> DR_Duck::HideBubbleScore() {
  Node& bubble = _IWTBubbleScore->GetNode();
  co_await Await(tween::Scale(bubble, 0, kBubbleScaleSeconds).SetEase(Ease::InBack));
  co_await Await(tween::Fade(*_BubbleGroup, 0, kBubbleFadeSeconds).SetEase(Ease::InBack));
  co_await Delay(kBubbleRest);
  tween::Kill(bubble);
  tween::Kill(*_BubbleGroup);
}

Task<> DR_Duck::ShowBubbleScore() {
  Node& bubble = _IWTBubbleScore->GetNode();
  // A tween left over from hiding would go on writing to the scale or the alpha and undo the zeros
  // set next.
  tween::Kill(bubble);
  tween::Kill(*_BubbleGroup);
  bubble.SetLocalScale(0);
  _BubbleGroup->alpha = 0;
  co_await Await(tween::Scale(bubble, 1, kBubbleScaleSeconds).SetEase(Ease::OutBack));
  co_await Await(tween::Fade(*_BubbleGroup, 1, kBubbleFadeSeconds).SetEase(Ease::OutBack));
  co_await Delay(kBubbleRest);
  tween::Kill(bubble);
  tween::Kill(*_BubbleGroup);
}

namespace {

// The duck's clips, and the states that they run through.
void AddClips(Node& node) {
  node.Add<ClipPlayer>()
      .Add(Idle())
      .Add(Antic())
      .Add(Run())
      .Add(EndClip())
      .Add(FailClip())
      .Add(Down())
      .Add(RestartClip());
  // The second name is the state that follows when a clip ends. Idle, Run and Down have none:
  // these are the looping clips, which last until something else is triggered. Just the four clips
  // that are started from code have a transition, with the trigger named like the state; Run and
  // Down are reached through Antic and Fail.
  node.Add<ClipStates>()
      .State(duck_clip::kIdle)
      .State(duck_clip::kAntic, duck_clip::kRun)
      .State(duck_clip::kRun)
      .State(duck_clip::kEnd, duck_clip::kIdle)
      .State(duck_clip::kFail, duck_clip::kDown)
      .State(duck_clip::kDown)
      .State(duck_clip::kRestart, duck_clip::kIdle)
      .Transition(duck_clip::kAntic, duck_clip::kAntic)
      .Transition(duck_clip::kEnd, duck_clip::kEnd)
      .Transition(duck_clip::kFail, duck_clip::kFail)
      .Transition(duck_clip::kRestart, duck_clip::kRestart);
}

}  // namespace

// The names given here are the ones that the clips' paths look up. The extra Rig level lets clips
// move, turn and stretch the whole figure while the outer element keeps the scale and place that
// its user sets.
Element DuckCharacter(float scale) {
  const Element body = Picture("duck_race/duck_body")
                           .Name("Body")
                           .Pivot({0.45f, 0.1f})
                           .At(anchor::kBottom, {-6, 34})
                           .Add(Picture("duck_race/duck_head")
                                    .Name("Head")
                                    .Pivot({0.4f, 0.15f})
                                    .At(anchor::kTopRight, {-30, -26}),
                                Picture("duck_race/duck_wing")
                                    .Name("Wing")
                                    .Pivot({0.85f, 0.75f})
                                    .At(anchor::kCenter, {-6, -4}));
  return Element("DuckCharacter")
      .Size(kSize.x, kSize.y)
      .Pivot(kPivotBottom)
      .Scale(scale)
      .Add(Element("Rig")
               .Size(kSize.x, kSize.y)
               .Pivot(kPivotBottom)
               .At(anchor::kBottom)
               .Add(Icon("particle/puff", 90)
                        .Name("Dust")
                        .Tint(Rgba::Hex(0xf2dcb0))
                        .Hidden()
                        .At(anchor::kBottomLeft, {20, 24}),
                    Foot("FootBack", {-26, 20}), body, Foot("FootFront", {12, 16}),
                    Picture("duck_race/dizzy_stars")
                        .Name("Stars")
                        .Hidden()
                        .At(anchor::kTopRight, {-10, -40})))
      .Finally(AddClips);
}

Element DuckTrack(float scale) {
  // Room on the left for the count's bubble, clear of the name.
  constexpr float kMargin = 80;
  // The finish mark lies this width plus the margin from the right, 46 + 80 = 126, so a lane 700
  // wide gives the duck 700 - 80 - 126 = 494 to run. The flag covers 10 to 56 from the right,
  // which leaves 70 between it and the mark.
  constexpr float kFlagWidth = 46;
  // Shared by the flag, both marks and the runner. With the marks at one height, SetDuckPos moves
  // the duck level.
  constexpr float kGround = 18;
  // The scale is captured by value, so the builder doesn't depend on this call's parameter still
  // being there when it runs. The scale applies to the runner with its bubble, not to the track or
  // the flag.
  return Widget<DR_Duck>("Duck", [scale](DR_Duck& duck) {
    return Element("Track").Stretch().Add(
        Plate("duck_race/track").Height(40).StretchX(8, 8).Dock(anchor::kBottom, {0, 4}),
        Picture("duck_race/finish_flag", {.width = kFlagWidth})
            .Pivot(kPivotBottom)
            .At(anchor::kBottomRight, {-kFlagWidth / 2 - 10, kGround}),
        Element("Start").At(anchor::kBottomLeft, {kMargin, kGround}).Bind(duck._StartPos),
        Element("Finish")
            .At(anchor::kBottomRight, {-kMargin - kFlagWidth, kGround})
            .Bind(duck._EndPos),
        Element("Runner")
            .At(anchor::kBottomLeft, {kMargin, kGround})
            .Scale(scale)
            .Add(DuckCharacter().At(anchor::kCenter).Bind(duck._AnimDuck),
                 Stack(kBubbleSize, Picture("duck_race/bubble", {.width = kBubbleSize.x}),
                       Number("0", {.size = kBubbleCount}).At(anchor::kCenter, {0, 11}))
                     .With<ImageWithTextTMP>()
                     .With<CanvasGroup>()
                     .Pivot({0.5f, 0})
                     .At(anchor::kCenter, {-60, kSize.y - 100})
                     .Bind(duck._IWTBubbleScore)
                     .Bind(duck._BubbleGroup))
            .Bind(duck._RTDuck));
  });
}

}  // namespace boltara::DuckRace

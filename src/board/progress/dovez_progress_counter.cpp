/*
 * Shows how many screws are done out of all, and plays the counter's entrance. Init subscribes to
 * the level's progress, and each change rewrites the text, with a pop if the last one is long
 * enough ago. PrepareIntro hides the pieces; PlayIntro lets the icon grow, count and fly home,
 * then unrolls the bar. ForceIntro shows the icon and the full bar without animation. Init has to
 * come before PlayIntro, which reads the progress.
 */
#include "board/progress/dovez_progress_counter.h"

#include <fmt/core.h>

#include "contracts/audio.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "framework/helpers/vector_helpers.h"

namespace boltara {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kIntroScale = 2;
constexpr float kCountSeconds = 0.5f;
constexpr float kUndimSeconds = 0.3f;
constexpr float kFlightSeconds = 0.45f;
constexpr float kFlightBend = -300;
constexpr float kUnrollSeconds = 0.35f;
constexpr float kPopScale = 1.05f;
constexpr float kPopSeconds = 0.2f;

void Play(const SoundClip& clip) {
  if (auto* audio = IAudioService::TryGet()) audio->PlaySoundUI(clip);
}

}  // namespace

void DovezProgress_DovezIntro::SetCount(int count) {
  // Zero clears the number, which the intro uses before and after its count.
  txt->SetText(count == 0 ? "" : std::to_string(count));
}

Task<> DovezProgress_DovezIntro::PlayIntro(int count, Ref<Image> backdrop) {
  Node& node = GetNode();
  node.SetActive(true);
  SetCount(0);
  Play(clipSpawn);
  vfxAppear->Play();
  co_await tween::Scale(node, kIntroScale, kGrowSeconds).From(0.0f).SetEase(Ease::OutQuad);

  Play(clipCounter);
  const auto show = [this, count](float value) {
    // The fraction is cut off, so the full count appears, and the twinkles stop, only when the
    // tween reaches its end. With 40 screws the number is 20 after a quarter of a second.
    const auto step = static_cast<int>(value);
    SetCount(step);
    if (step == count) vfxAppear->Stop();
  };
  co_await tween::Value(*this, 0, static_cast<float>(count), kCountSeconds, show)
      .SetEase(Ease::Linear);
  co_await NextFrame();

  // These two are not awaited and run alongside the flight. The scale takes as long as the path,
  // so the icon lands at its normal size.
  tween::Fade(*backdrop, 0, kUndimSeconds);
  tween::Scale(node, 1, kFlightSeconds).SetEase(Ease::InQuad);
  const auto path =
      BezierCurveExtension::GetQuadraticBezierPoints(node.LocalPosition(), Vec3(0), kFlightBend);
  co_await tween::LocalPath(node, {path.begin(), path.end()}, kFlightSeconds).SetEase(Ease::InSine);
  SetCount(0);
}

void DovezProgress_DovezIntro::ForceIntro() {
  GetNode().SetActive(true);
  SetCount(0);
}

void DovezProgressCounter::Init(ILevelProgress& levelProgress) {
  _levelProgress = levelProgress;
  levelProgress.RegisterOnDovezChange(
      *this, [this](int count, int total) { OnDovezCountChange(count, total); });
  // The subscription reports later changes only, so the first text is set by hand.
  OnDovezCountChange(levelProgress.CurrentDovez(), levelProgress.TotalDovezCount());
}

void DovezProgressCounter::OnDovezCountChange(int count, int total) {
  // The count is of the screws that remain: 37 left of 40 reads "3/40".
  txtDovezCount->SetText(fmt::format("{}/{}", total - count, total));
  // The text follows each change, but the pop is limited. Changes at 5.0, 5.1 and 5.25 seconds pop
  // at the first and the third.
  if (Time::Now() - _lastTimeFeedback >= FeedbackInterval) Pop();
}

void DovezProgressCounter::Pop() {
  _lastTimeFeedback = Time::Now();
  // Ends a pop still under way, so that two tweens do not drive the same scale.
  tween::Kill(*root);
  tween::Scale(*root, 1, kPopSeconds).From(kPopScale).SetEase(Ease::InBack);
}

void DovezProgressCounter::PrepareIntro() {
  backdrop->GetNode().SetActive(false);
  dovezIntro->GetNode().SetActive(false);
  rectBar->UiRect().SetWidth(0);
}

Task<> DovezProgressCounter::PlayIntro() {
  backdrop->GetNode().SetActive(true);
  dovezIntro->GetNode().SetPosition(GetNode().Position());
  co_await dovezIntro->PlayIntro(_levelProgress->CurrentDovez(), backdrop);

  tween::Kill(*rectBar);
  // The tween sets both dimensions, so the present height is read and passed on unchanged.
  const float height = rectBar->UiRect().SetWidth(0).Size().y;
  co_await tween::SizeDelta(*rectBar, {kBarWidth, height}, kUnrollSeconds).SetEase(Ease::OutQuad);
  backdrop->GetNode().SetActive(false);
}

void DovezProgressCounter::ForceIntro() {
  root->SetActive(true);
  dovezIntro->ForceIntro();
  rectBar->UiRect().SetWidth(kBarWidth);
}

}  // namespace boltara

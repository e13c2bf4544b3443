#include "features/boosters/tools/broom.h"

#include "board/boxes/hole.h"
#include "board/dovez/dovez.h"
#include "engine/clip/clip_player.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {

namespace {

// How far before the first hole the stroke starts, and how far past the last it ends.
constexpr Vec3 kRunUp{-1, 0, 0};
constexpr Vec3 kFollowThrough{2, 0, 0};
constexpr float kGrowSeconds = 0.2f;
constexpr float kApproachSeconds = 1;
constexpr double kPoiseSeconds = 0.2;
constexpr float kSweepSeconds = 0.5f;
constexpr double kSettleSeconds = 1;

}  // namespace

void Broom::Init(IAwesomeBoxService& awesomeBox, IHolesTempService& holesTemp) {
  _awesomeBox = awesomeBox;
  _holesTemp = holesTemp;
}

Task<> Broom::Use(Vec3 startPosition, Vec3 left, Vec3 right) {
  GetNode().SetPosition(startPosition);
  GetNode().SetActive(true);
  broomRenderer->SetActive(true);
  anim->Play("Brush2");
  tween::Scale(GetNode(), 1, kGrowSeconds).From(0.0f);
  co_await tween::Move(GetNode(), left + kRunUp, kApproachSeconds);
  co_await Delay(kPoiseSeconds);

  gojSmokeParticle->Play();
  PlaySound(clipSlash);
  co_await Sweep(right + kFollowThrough);

  gojSmokeParticle->Stop();
  broomRenderer->SetActive(false);
  co_await Delay(kSettleSeconds);
  GetNode().SetActive(false);
}

// Passing a hole counts as touching its screw, so that no frame is long enough to skip one.
Task<> Broom::Sweep(Vec3 end) {
  const Tween stroke = tween::Move(GetNode(), end, kSweepSeconds).SetEase(Ease::InQuad);
  for (const Ref<Hole>& hole : _holesTemp->GetActiveHoles()) {
    co_await WaitWhile(
        [&] { return stroke.IsActive() && GetNode().Position().x < hole->GetNode().Position().x; });
    if (Dovez* screw = hole->LinkingDovez()) Run(_awesomeBox->CollectDovez(screw));
  }
  co_await stroke;
}

}  // namespace boltara

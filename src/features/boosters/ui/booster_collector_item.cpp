/*
 * Plays the flourish in which a booster's picture pops up, flies to a target and vanishes.
 * BoosterCollectorItem does it for a grant, in the order SetUp, Appear, Attractor, and credits the
 * grant on landing; BoosterUnlockAttraction runs it in one go with nothing to credit. Both hide
 * just the picture at the end of the flight and switch the whole node off later, so that the
 * particles can finish.
 */
#include "features/boosters/ui/booster_collector_item.h"

#include "contracts/audio.h"
#include "engine/canvas/image.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/boosters/booster_extension.h"

namespace boltara {

namespace {

constexpr float kPoppedScale = 2;
constexpr float kPopSeconds = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr double kLingerSeconds = 1;

Tween PopUp(Node& picture) {
  picture.SetActive(true);
  return tween::Scale(picture, kPoppedScale, kPopSeconds).From(0.0f).SetEase(Ease::OutBack);
}

// Takes its refs by value, since a coroutine outlives the call and references to temporaries would
// dangle.
Task<> FlyTo(Ref<Node> carrier, Ref<Node> picture, Vec3 target) {
  // Not awaited, as it runs beside the move and lasts just as long.
  tween::Scale(*picture, 1, kFlightSeconds).SetEase(Ease::InBack);
  co_await tween::Move(*carrier, target, kFlightSeconds).SetEase(Ease::InBack);
  picture->SetActive(false);
}

// Once the last particles have died.
Task<> DisableObject(Ref<Node> node) {
  co_await Delay(kLingerSeconds);
  node->SetActive(false);
}

}  // namespace

void BoosterCollectorItem::SetUp(const BoosterGrant& grant) {
  _grant = grant;
  imgIcon->SetSprite(BoosterExtension::GetConfig(grant.type).sprIcon);
  txtAmount->SetText("x" + std::to_string(grant.amount));
}

Task<> BoosterCollectorItem::Appear() {
  // Otherwise the switch-off still pending from an earlier flight could hide the item in the
  // middle of this one.
  _disabling.Cancel();
  IAudioService::Service().PlaySoundUI(boosterShow);
  vfxAppear->Play();
  co_await PopUp(*itemRoot);
}

Task<> BoosterCollectorItem::Attractor(Ref<Node> target) {
  co_await FlyTo(GetNode(), itemRoot, target->Position());
  PendingBoosters::Credit(_grant);
  IAudioService::Service().PlaySoundUI(boosterCollect);
  // Runs on after Attractor has ended. The handle is kept so that Appear can cancel it.
  _disabling = Run(DisableObject(GetNode()));
}

void BoosterUnlockAttraction::SetBoosterIcon(Sprite sprite) {
  imgBooster->SetSprite(std::move(sprite));
}

Task<> BoosterUnlockAttraction::Play() {
  vfxUnlock->Play();
  co_await PopUp(imgBooster->GetNode());
  // Holds the picture at its popped size for another 0.3 s.
  co_await Delay(kPopSeconds);
  co_await FlyTo(GetNode(), imgBooster->GetNode(), GetNode().Parent()->Position());
  Run(DisableObject(GetNode()));
}

}  // namespace boltara

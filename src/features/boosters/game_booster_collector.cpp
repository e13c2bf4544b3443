/*
 * Queues granted boosters and shows them flying to their button. CollectBooster records the grant
 * as pending first, then starts a Deliver that waits for the one before it. That way the single
 * itemAttractor serves one grant at a time.
 */
#include "features/boosters/game_booster_collector.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "features/boosters/ui/booster_collector_item.h"
#include "ui/views/view.h"

namespace boltara {

Task<> GameBoosterCollector::CollectBooster(eBoosterType type, int amount, std::string placement,
                                            Ref<View> source) {
  const BoosterGrant grant{type, amount, std::move(placement)};
  PendingBoosters::Add(grant);
  // A task of its own, so that it goes on when the caller is gone.
  _lastDelivery = Run(Deliver(grant, source, _lastDelivery));
  // Waits on a copy of the handle, since another call may replace _lastDelivery in the meantime.
  co_await TaskHandle(_lastDelivery);
}

Task<> GameBoosterCollector::Deliver(BoosterGrant grant, Ref<View> source, TaskHandle previous) {
  constexpr double kShowSeconds = 0.3;
  constexpr float kBounceScale = 1.05f;
  constexpr float kBounceSeconds = 0.5f;

  // The wait for the source is part of the queued task, so a view that stays open also holds back
  // the grants queued after this one.
  if (source) co_await source->WaitForClose();
  co_await previous;

  itemAttractor->GetNode().SetPosition(canvas->Position());
  itemAttractor->GetNode().SetActive(true);
  itemAttractor->SetUp(grant);
  co_await itemAttractor->Appear();
  co_await Delay(kShowSeconds);

  const Ref<Node> button = _boosterService->GetButton(grant.type);
  co_await itemAttractor->Attractor(button);
  tween::Scale(*button, 1, kBounceSeconds).From(kBounceScale).SetEase(Ease::InBack);
}

}  // namespace boltara

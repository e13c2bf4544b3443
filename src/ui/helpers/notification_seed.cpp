/*
 * Polls the condition at a low rate and copies its answer to the seed node's active state; both
 * must be set before the first poll.
 */
#include "ui/helpers/notification_seed.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "framework/components/update_optimize_behaviour.h"

namespace boltara {

void NotificationSeed::OnUpdate() {
  if (Time::Frame() % UpdateOptimizeBehaviour::kDefaultRate == 0)
    seed->SetActive(_condition->CanNoti());
}

}  // namespace boltara

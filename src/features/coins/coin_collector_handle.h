#pragma once

#include <string>

#include "contracts/coins.h"
#include "engine/core/ref.h"

namespace boltara {

// Grants coins, and flies them to the newest counter that is on screen.
class CoinCollectorHandle {
 public:
  // The coins are stored within the call. The task is over when the fly is, at once without a
  // counter; the fly goes on whatever becomes of the task.
  static Task<> CollectCoin(int amount, Vec2 screenPoint, std::string placement);

  static void Register(ICoinCollector& coinCollector);
  // Null when none can be used.
  static ICoinCollector* GetCoinCollector();
};

}  // namespace boltara

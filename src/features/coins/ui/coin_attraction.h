#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "framework/pools/base_pool.h"

namespace boltara {

// One coin that pops up near where it lies, is drawn into a target, and deactivates.
class CoinAttraction final : public Component {
 public:
  void Config(Node& target, Action onDone);
  void PlayAttraction() { Run(Attract()); }

 private:
  Task<> Attract();

  Ref<Node> _target;
  Action _onDone;
};

using PoolCoinAttraction = BasePool<CoinAttraction>;

}  // namespace boltara

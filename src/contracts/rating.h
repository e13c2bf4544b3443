#pragma once

#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

class IRateGameService : public IService<IRateGameService> {
 public:
  // Ask before the saved level moves on from the one just won.
  virtual bool CanShowRateGame() const = 0;
  // Calls back once, however the prompt ends.
  virtual void ShowRateGame(Action onDone) = 0;
};

}  // namespace boltara

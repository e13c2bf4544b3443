#pragma once

#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

class IRateGameService : public IService<IRateGameService> {
 public:
  virtual bool CanShowRateGame() const = 0;
  virtual void ShowRateGame(Action onDone) = 0;
};

}  // namespace boltara

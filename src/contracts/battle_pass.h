#pragma once

#include <boost/describe/enum.hpp>
#include "contracts/lose_flow.h"
#include "framework/services/services.h"

namespace boltara {

enum class BattlePassType { Dovez, Summer };
BOOST_DESCRIBE_ENUM(BattlePassType, Dovez, Summer)

class IBattlePassService : public IService<IBattlePassService> {
 public:
  // Whether a season is running, and of which type.
  virtual bool IsActive() const = 0;
  virtual BattlePassType Type() const = 0;
  virtual bool BoughtBPLastMonth() const = 0;
};

// Opens the popups of the running season.
class IBattlePassUICenter : public IService<IBattlePassUICenter> {
 public:
  virtual void ShowPopupMain() = 0;
  // Calls back when it has closed, and only if the player accepted the loss.
  virtual void ShowPopupWarningLose(ELosePopupType type, Action onContinue) = 0;
};

class IBattlePassCanShowOffer : public IService<IBattlePassCanShowOffer> {
 public:
  virtual bool CanShowOffer() const = 0;
};

}  // namespace boltara

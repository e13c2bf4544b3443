#pragma once

#include <boost/describe/enum.hpp>
#include "framework/services/services.h"

namespace boltara {

enum class BattlePassType { Dovez, Summer };
BOOST_DESCRIBE_ENUM(BattlePassType, Dovez, Summer)

class IBattlePassService : public IService<IBattlePassService> {
 public:
  // Whether a season is running, and of which type.
  virtual bool IsActive() const = 0;
  virtual BattlePassType Type() const = 0;
};

class IBattlePassCanShowOffer : public IService<IBattlePassCanShowOffer> {
 public:
  virtual bool CanShowOffer() const = 0;
};

}  // namespace boltara

/*
 * Declares, for four features, an enum of reward tables and an interface that reports which one is
 * in use. The enums are described, so their values can be matched with their names at run time.
 */
#pragma once

#include <boost/describe.hpp>

#include "framework/services/services.h"

namespace boltara {

// Which of its reward tables each feature uses.

enum class EBattlePassRewardScriptType { Script1, Script2 };
// A new table has to be added to this list as well as to the enum, or code that relies on the
// description will not see it.
BOOST_DESCRIBE_ENUM(EBattlePassRewardScriptType, Script1, Script2)

enum class EDuckRaceRewardScriptType { Script1, Script2 };
BOOST_DESCRIBE_ENUM(EDuckRaceRewardScriptType, Script1, Script2)

enum class EKeyCLTRewardScriptType { Script1, Script2 };
BOOST_DESCRIBE_ENUM(EKeyCLTRewardScriptType, Script1, Script2)

enum class DailyChallengeScript { Script_1, Script_2 };
BOOST_DESCRIBE_ENUM(DailyChallengeScript, Script_1, Script_2)

class IBattlePassRewardScript : public IService<IBattlePassRewardScript> {
 public:
  virtual EBattlePassRewardScriptType GetRewardScript() const = 0;
};

class IDuckRaceRewardScript : public IService<IDuckRaceRewardScript> {
 public:
  virtual EDuckRaceRewardScriptType GetDuckRaceRewardScript() const = 0;
};

class IKeyCLTRewardScript : public IService<IKeyCLTRewardScript> {
 public:
  virtual EKeyCLTRewardScriptType GetKeyCLTRewardScript() const = 0;
};

// Unlike the three above, this is not an IService, so it declares its own virtual destructor.
class IDailyChallengeScript {
 public:
  virtual ~IDailyChallengeScript() = default;

  virtual DailyChallengeScript GetScriptType() const = 0;
};

}  // namespace boltara

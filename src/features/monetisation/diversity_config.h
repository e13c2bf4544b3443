#pragma once

#include <string>
#include <vector>

#include "contracts/diversity.h"
#include "framework/config/game_config.h"

namespace boltara {

class IDiversitySetting {
 public:
  virtual ~IDiversitySetting() = default;

  // Products whose purchase does not make the player a paying one.
  virtual const std::vector<std::string>& IgnoreSkusPackToChangeToPurchasedScript() const = 0;
};

struct DiversityConfig : GameConfig, IDiversitySetting {
  const std::vector<std::string>& IgnoreSkusPackToChangeToPurchasedScript() const override {
    return ignoreSkusPackToChangeToPurchasedScript;
  }

  std::vector<std::string> ignoreSkusPackToChangeToPurchasedScript;
};
BOOST_DESCRIBE_STRUCT(DiversityConfig, (), (ignoreSkusPackToChangeToPurchasedScript))

}  // namespace boltara

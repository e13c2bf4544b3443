#pragma once

#include "devtools/console/base_cheat.h"

// The containers that show the state of the outside services.
namespace boltara {

// "Adjust": the attribution service. The tokens are never shown, only whether they are set.
class CheatAdjust final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Adjust";
  CheatAdjust();
};

// "Firebase": analytics and the remote values, each bound value with what it holds now.
class CheatFirebase final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Firebase";
  CheatFirebase();

  static std::string RemoteConfigData();
};

// "Diversity": the monetisation script, and a switch to any other. The choice outlasts the
// category.
class CheatDiversity final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Diversity";
  CheatDiversity();
};

}  // namespace boltara

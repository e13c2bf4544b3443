#pragma once

#include <string>

#include "contracts/level_types.h"

namespace boltara {

// How the scene flow tells a freshly loaded level what to play. The values are never reset.
class GlobalData {
 public:
  static int PlayingLevel();
  // The level asset's address; empty before the first level.
  static std::string LevelAssetReference();
  static EPlayType PlayType();
  static bool IsHardLevel();

  static void SetPlayingLevel(int level);
  static void SetLevelAssetReference(std::string address);
  static void SetPlayType(EPlayType playType);
  static void SetIsHardLevel(bool isHard);
};

}  // namespace boltara

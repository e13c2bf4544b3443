#pragma once

#include "devtools/console/base_cheat.h"

namespace boltara {

class CheatAdsService;

// "Ads": what the advertisement service has ready, test advertisements, and the substitute that
// answers every advertisement at once.
class CheatAds final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Ads";

  CheatAds();

  // Installs the substitute, once in a run.
  static void CheatADs();
  static bool HasCheatAdsService();
};

}  // namespace boltara

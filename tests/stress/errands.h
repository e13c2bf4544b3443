#pragma once

#include "framework/showcase/showcase.h"
#include "stress/stress_test.h"

namespace boltara {

// Short visits to the game, on small levels, in each of which the player earns or buys something.
class ErrandsTest : public StressTest {
 public:
  struct Errand {
    const char* name;
    int level;
    void (ErrandsTest::*run)();
    // For an errand that a feature brings.
    const ShowcaseErrand* showcase = nullptr;
  };
  static std::vector<Errand> Errands();

 protected:
  ErrandsTest() { UseSmallLevels(); }

  // Also sets the clock and the timed events as the errand needs them.
  Json SaveFor(const Errand& errand);
  // Collects all that is on offer, and waits for it to land.
  void CollectEverything();

  // An errand tells of each gain: from when the player may have it, and from when they must.
  virtual void OnGainBegins() {}
  virtual void OnGainIsSure() {}

 private:
  void Win();
  void WinAndClaim();
  void WinAndMultiply();
  void RedeemGiftCode();
  void BuyInShop();
  void BuyStarterPack();
  void TakeFreeStepOfSale();
  void BuyBooster();
  void RefillLives();
  void JoinCommunity();
  void BuyAvatar();
  void RunShowcase();

  void StartLevel();
  // The gain is sure once the button has acted, or after `seconds` for one that acts slowly.
  void Gain(const std::string& button, const std::string& view, double seconds = 0);

  const ShowcaseErrand* _showcase = nullptr;
};

inline void PrintTo(const ErrandsTest::Errand& errand, std::ostream* out) { *out << errand.name; }

}  // namespace boltara

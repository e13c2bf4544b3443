#pragma once

#include "flows/game_test.h"

namespace boltara {

// The whole game with the shipped sales, and the steps of a purchase.
class StoreTest : public GameTest {
 protected:
  static constexpr const char* kStarter = "StarterPack_Popup_Main";
  static constexpr const char* kEndless = "ELS_Popup_Main";

  StoreTest() { withSales = true; }

  // On a fresh install. Both texts are JSON.
  void Install(const std::string& prefs, const std::string& services = "{}");
  void PatchStore(const char* settings);
  void Pay() { Tap("btnBuy", "StoreSheet"); }
  void Collect();
  void ClosePopup(const std::string& type);
};

}  // namespace boltara

/*
 * Erases the save before a boot, so each install starts fresh, and waits after a tap until the
 * claim or popup is gone, so that the next step does not meet one still closing.
 */
#include "flows/store_test.h"

namespace boltara {

void StoreTest::Install(const std::string& prefs, const std::string& services) {
  EraseSave();
  Boot(Json::Parse(prefs), Json::Parse(services));
}

void StoreTest::PatchStore(const char* settings) {
  PatchServices(Json::Object({{"store", Json::Parse(settings)}}));
}

void StoreTest::Collect() {
  Tap("btnCollect", "PopupClaimReward");
  WaitUntil("the end of the claim", [this] { return !HasPopup("PopupClaimReward"); });
  Wait(2);
}

void StoreTest::ClosePopup(const std::string& type) {
  Tap("btnClose", type);
  WaitUntil("the end of " + type, [&] { return !HasPopup(type); });
}

}  // namespace boltara

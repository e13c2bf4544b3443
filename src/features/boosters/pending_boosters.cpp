/*
 * Keeps the granted boosters that are still on their way in one saved list. Add appends a grant,
 * Credit moves a single one into the stock, and CreditAll moves whatever is left.
 */
#include "features/boosters/pending_boosters.h"

#include <algorithm>
#include "features/boosters/booster_extension.h"
#include "framework/prefs/vprefs.h"

namespace boltara {

namespace {

VPrefs<std::vector<BoosterGrant>> Saved() {
  return VPrefs<std::vector<BoosterGrant>>("booster_pending");
}

}  // namespace

void PendingBoosters::Add(const BoosterGrant& grant) {
  std::vector<BoosterGrant> grants = Saved().Value();
  grants.push_back(grant);
  Saved().SetValue(grants);
}

void PendingBoosters::Credit(const BoosterGrant& grant) {
  std::vector<BoosterGrant> grants = Saved().Value();
  // Equal grants are separate entries: of two alike, one Credit removes one and leaves the other.
  const auto found = std::ranges::find(grants, grant);
  if (found == grants.end()) return;
  grants.erase(found);
  grants.empty() ? Saved().Delete() : Saved().SetValue(grants);
  BoosterExtension::AddBoosterAmount(grant.type, grant.amount, grant.placement);
}

void PendingBoosters::CreditAll() {
  const std::vector<BoosterGrant> grants = Saved().Value();
  // Emptied before the adding, so a second call, as from OnQuit and then OnDestroy, finds nothing
  // left to credit.
  Saved().Delete();
  for (const BoosterGrant& grant : grants) {
    BoosterExtension::AddBoosterAmount(grant.type, grant.amount, grant.placement);
  }
}

}  // namespace boltara

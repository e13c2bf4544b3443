/*
 * Runs the starter pack, an offer made once and for a limited time. CheckActiveSPack opens it when
 * level, spending and the saved record allow, then stores the tier and the end date; LoadSPack
 * resumes the countdown from that record. The end date and the purchased flag together decide
 * whether the offer is running. LoadSPack has to come first, because it initialises the record
 * that the other methods read.
 */
#include "contracts/session_stat.h"
#include "engine/core/saturate.h"
#include "features/sales/purchase_history.h"
#include "features/sales/sale_pack_mgr.h"
#include "framework/helpers/time_helpers.h"

namespace boltara {
namespace {

constexpr int kOfferSeconds = 24 * 60 * 60;
// Past the level of the offer, a player who has spent this much is no starter.
constexpr float kSeasonedSpend = 9.9f;
constexpr float kThirdTierSpend = 5;
constexpr int kSmallPacksForSecondTier = 2;

}  // namespace

void SalePackMgr::LoadSPack() {
  _starter.Init();
  if (IsActiveSPack()) CountDownSPack();
}

void SalePackMgr::CheckActiveSPack() {
  StarterPackData& record = _starter.RuntimeValue();
  const int level = _levels->GetCurrentLevel(), unlockLevel = _starterRemote->LevelUnlock();
  if (!IsEnableSPack() || level < unlockLevel || record.isActivated || record.purchased) return;
  // With an unlock level of 12, a player on level 12 gets the offer whatever was spent, while one
  // on level 13 must have spent less than 9.9.
  if (level > unlockLevel && _spend->TotalIAP() >= kSeasonedSpend) return;

  record = {.isActivated = true,
            .endDate = SaturatedLongSum(GameHelper::UnixNow(), kOfferSeconds),
            .packIndex = ChooseTierSPack()};
  _isFirstActive.SetValue(true);
  _sessionFirstActive.SetValue(ISessionStat::Service().SessionCount());
  _starter.Save();
  CountDownSPack();
  // Raised last, when the record is saved and the countdown started, so a listener that asks
  // IsActiveSPack already gets true.
  _onStartSPack.Raise();
}

// A total of 6 gives the premium tier and exactly 5 gives tier 3. A total of 4 gives tier 2 after
// two purchases of coin_pack_1, else tier 1.
int SalePackMgr::ChooseTierSPack() const {
  if (_spend->TotalIAP() > kThirdTierSpend) return kPremiumStarterTier;
  if (_spend->TotalIAP() == kThirdTierSpend) return 3;
  const int smallPacks = IPurchasedHistory::Service().TotalBuyPack("coin_pack_1");
  return smallPacks >= kSmallPacksForSecondTier ? 2 : 1;
}

void SalePackMgr::CountDownSPack() {
  _starterCountdown.Start(*_updates, [this] { return GetTimeRemainSPack(); });
}

bool SalePackMgr::IsEnableSPack() const {
  return _starterRemote->IsEnable() || PrefsBool(kCheatKey).Value();
}

bool SalePackMgr::IsPremiumSPack() const {
  return _starter.RuntimeValue().packIndex == kPremiumStarterTier;
}

bool SalePackMgr::IsActiveSPack() const {
  return _starter.RuntimeValue().endDate > GameHelper::UnixNow() &&
         !_starter.RuntimeValue().purchased;
}

bool SalePackMgr::ForceShowSPack() const {
  // An offer opened in session 7 can be forced again in session 8. The sum is made in 64 bits, so
  // adding 1 cannot overflow.
  const bool isNextSession =
      ISessionStat::Service().SessionCount() == std::int64_t{_sessionFirstActive.Value()} + 1;
  return IsActiveSPack() && (_isFirstActive.Value() || (isNextSession && _isForceSPack));
}

void SalePackMgr::OnForceShowSPack() {
  _isFirstActive.SetValue(false);
  _isForceSPack = false;
}

const StarterPack& SalePackMgr::GetCurrentPack() const {
  return _starterConfig->GetPack(_starter.RuntimeValue().packIndex);
}

void SalePackMgr::OnPurchasedSPack() {
  _starter.RuntimeValue().purchased = true;
  _starter.Save();
  _starterCountdown.End();
}

// Measured from the stored end date at each call, so time spent with the game closed counts as
// well. The result turns negative once the end has passed.
int SalePackMgr::GetTimeRemainSPack() const {
  const DateTime end = GameHelper::StoredTimeStampToDateTimeUTC(_starter.RuntimeValue().endDate);
  return (end - DateTimeExtension::Now()).WholeSeconds();
}

void SalePackMgr::SetSPack(int index) {
  _starter.RuntimeValue().packIndex = index;
  _starter.Save();
}

Subscription SalePackMgr::RegisterOnUpdateTimeSPack(const Object& owner,
                                                    std::function<void(int)> listener) {
  return _starterCountdown.onUpdateTime.Subscribe(owner, std::move(listener));
}

Subscription SalePackMgr::RegisterOnStartSPack(const Object& owner, Action listener) {
  return _onStartSPack.Subscribe(owner, std::move(listener));
}

Subscription SalePackMgr::RegisterOnEndSPack(const Object& owner, Action listener) {
  return _starterCountdown.onEnd.Subscribe(owner, std::move(listener));
}

}  // namespace boltara

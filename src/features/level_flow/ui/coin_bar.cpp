/*
 * Swings an arrow over a row of zones, and at each update works out what the advertisement button
 * would pay from the zone under it. Both buttons end in Claim, which pays once through WinCoins
 * and then calls the claim action. The advertisement's path first fixes the amount and stops the
 * arrow, then lets it go on unless the claim has been made.
 */
#include "features/level_flow/ui/coin_bar.h"

#include "contracts/ads.h"
#include "contracts/monetisation.h"
#include "contracts/notifications.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "features/level_flow/win_coins.h"
#include "ui/widgets/text_style_change.h"

namespace boltara {

namespace {

constexpr float kDefaultMultipliers[] = {3, 4, 5, 4, 3};
constexpr float kMostCoins = 1e6f;
constexpr float kSwingSeconds = 0.8f;
// By then an advertisement covers the screen.
constexpr double kSecondsUntilCovered = 0.5;

}  // namespace

void CoinBarMultiplier::SetMultiplier(float multiplier) {
  _multiplier = multiplier;
  Text::Beside(*this).SetText(fmt::format("x{}", multiplier));
}

void CoinBarMultiplier::Light() { GetNode().Get<TextStyleChange>()->ChangeStyle(true); }

void CoinBarMultiplier::Dark() { GetNode().Get<TextStyleChange>()->ChangeStyle(false); }

void CoinBar::OnCreate() {
  // The zones have to be in place, ordered from left to right, before this runs: the swing goes
  // from the first one's left edge to the last one's right edge.
  _tweenArrow = tween::LocalMoveX(*coinArrow, multipliers.back()->range.y, kSwingSeconds)
                    .From(multipliers.front()->range.x)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Tween::kForever, Loop::Yoyo);
}

void CoinBar::OnEnable() {
  StartArrow();
  groupBtns->SetActive(true);
}

void CoinBar::OnStart() {
  claimButton->RegisterOnClick(*this, [this] { return Claim(_coinRewardBase, claimButton); });
  adButton->RegisterOnClick(*this, &CoinBar::ClaimWithAdvertisement);
  SetZoneValues();
}

void CoinBar::SetZoneValues() {
  const auto* config = ICoinBarEndGameConfig::TryGet();
  if (!config) Log::Error("CoinBar: _value is null");
  const std::vector<float> values = config ? config->Values() : std::vector<float>();
  // Zones beyond the configured values take the default of their own position: values of 2 and 6
  // give five zones 2, 6, 5, 4 and 3.
  for (size_t i = 0; i < multipliers.size(); ++i) {
    multipliers[i]->SetMultiplier(i < values.size() ? values[i] : kDefaultMultipliers[i]);
  }
}

void CoinBar::SetCoinRewardBase(int coins) {
  _coinRewardBase = coins;
  txtClaimReward->SetText(std::to_string(coins));
}

void CoinBar::OnUpdate() {
  const float x = coinArrow->LocalPosition().x;
  for (const Ref<CoinBarMultiplier>& zone : multipliers) {
    // Both edges belong to a zone, so on a shared edge two light up and the later one sets the
    // amount. Outside every zone the last amount stays.
    if (!zone->IsInRange(x)) {
      zone->Dark();
      continue;
    }
    zone->Light();
    const float coins = zone->GetMultiplier() * static_cast<float>(_coinRewardBase);
    // The clamp has to come before the cast, because converting a float beyond the range of int is
    // undefined. A base of 40 in a zone of 5 gives 200.
    _currentCoin = static_cast<int>(std::clamp(coins, 0.0f, kMostCoins));
    txtClaimRewardAds->SetText(std::to_string(_currentCoin));
  }
}

Task<> CoinBar::ClaimWithAdvertisement() {
  IAdsService& ads = IAdsService::Service();
  if (!ads.IsRewardedReady()) {
    INotificationService::Service().ShowNotification("Ads not available");
    co_return;
  }
  StopArrow();
  // Amount and position are copied at the tap, since the arrow moves on behind the advertisement
  // and OnUpdate changes _currentCoin with it. The payment puts the arrow back where the player
  // stopped it.
  const auto pay = [this, coins = _currentCoin, stoppedAt = coinArrow->LocalPosition()] {
    coinArrow->SetLocalPosition(stoppedAt);
    Run(Claim(coins, adButton));
  };
  ads.ShowRewarded(WinCoins::kPlacement, WhileAlive(*this, pay),
                   WhileAlive(*this, [this] { StartArrow(); }));

  // Nothing reports an advertisement that was skipped, so the arrow goes on behind it.
  co_await Delay(kSecondsUntilCovered);
  // A reward that came during the wait has already stopped the arrow for good.
  if (!_isClaimed) StartArrow();
}

Task<> CoinBar::Claim(int coins, Ref<VButton> from) {
  // The flag is set before the first wait, so a second tap or a late reward finds it set and pays
  // nothing.
  if (std::exchange(_isClaimed, true)) co_return;
  groupBtns->SetActive(false);
  StopArrow();
  co_await WinCoins::Service().Collect(coins, from->GetNode().Position());
  Call(_claimAction);
}

}  // namespace boltara

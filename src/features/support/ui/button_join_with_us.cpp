/*
 * Opens the community link on every press and pays coins for the first one only. A stored flag,
 * shared by all such buttons, decides both the reward and the badge.
 */
#include "features/support/ui/button_join_with_us.h"

#include "contracts/game_rewards.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "engine/task/wait.h"
#include "framework/prefs/vprefs.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace boltara {

namespace {

constexpr double kRewardDelay = 0.5;

// Shared by all the buttons.
struct FirstPress {
  // True until the first press, despite what the key may suggest.
  PrefsBool isToCome{"join_with_us_click_first_time", true};
};

Task<> Reward() {
  // Owed from this frame on, since the player is just leaving for the browser.
  const OwedId owed = IGameRewardService::Service().Owe(
      "Community Reward", {GameRewardFactory::CreateCoinRewardData(ButtonJoinWithUs::CoinEarn)},
      "join_with_us");
  co_await Delay(kRewardDelay);
  IGameRewardService::Service().ClaimReward(owed);
}

}  // namespace

void ButtonJoinWithUs::OnStart() {
  PrefsBool& isFirstTime = Global<FirstPress>().isToCome;
  const auto showBadge = [this](bool isShown) { gojCoinEarn->SetActive(isShown); };
  isFirstTime.RegisterOnValueChange(*this, showBadge);
  showBadge(isFirstTime.Value());
}

void ButtonJoinWithUs::OnClick() {
  Platform::Get().links->Open(fbLink);
  PrefsBool& isFirstTime = Global<FirstPress>().isToCome;
  if (!isFirstTime.Value()) return;
  // Cleared before the reward starts, so a second press during the delay earns nothing. The change
  // also hides the badge on every listening button.
  isFirstTime.SetValue(false);
  // Run on the lasting node, so the claim does not depend on this button surviving the delay.
  Scenes::KeepAlive().Run(Reward());
}

}  // namespace boltara

/*
 * Fills the two step bars, one for the popups and one for the home button. Both let
 * StepReward::Show choose the look of the bar's end, then ask the service for the keys within the
 * current step.
 */
#include "features/key_collection/ui/keyclt_progress.h"

#include <fmt/core.h>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "ui/buttons/v_button.h"

namespace boltara::KeyCollection {

void KeyCLTProgressLv::OnCreate() {
  _BtnRewardInfo->RegisterOnClick(*this, [this] { ClickRewardInfo(); });
}

// With no step left the bar is full and its text hidden.
void KeyCLTProgressLv::InitProgressBar(const std::optional<KeyCLTMileStone>& step) {
  Show(step);
  _TxtProgress->GetNode().SetActive(step.has_value());
  if (!step) return _FillProgress->SetFillAmount(1);
  // The pair is used as keys held and keys needed: 3 and 10 give a fill of 0.3 and "3/10".
  const auto [start, end] =
      IKeyCLTService::Service().CalcScoreAtLevel(IKeyCLTService::Service().Score());
  _FillProgress->SetFillAmount(end > 0 ? static_cast<float>(start) / static_cast<float>(end) : 1);
  _TxtProgress->SetText(fmt::format("{}/{}", start, end));
}

void KeyCLTProgressLvMenu::OnCreate() {
  _BtnRewardInfo->RegisterOnClick(*this, [this] { ClickRewardInfo(); });
}

// The score comes from the caller, so the button can show another one than the service's current
// score.
void KeyCLTProgressLvMenu::InitProgressBar(const std::optional<KeyCLTMileStone>& config,
                                           int score) {
  Show(config);
  m_TextValue->GetNode().SetActive(config.has_value());
  if (!config) return SetProgress(1, 1);
  const auto [start, end] = IKeyCLTService::Service().CalcScoreAtLevel(score);
  SetProgress(start, end);
}

// Returns a reference into _Config, which the next InitProgressBar replaces. The static empty list
// keeps the reference valid when there is no step.
const std::vector<GameRewardData>& KeyCLTProgressLvMenu::Rewards() const {
  static const std::vector<GameRewardData> kNone;
  return _Config ? _Config->rewards : kNone;
}

Vec2 KeyCLTProgressLvMenu::PosReward() const { return Vec2(_RewardRd->GetNode().Position()); }

}  // namespace boltara::KeyCollection

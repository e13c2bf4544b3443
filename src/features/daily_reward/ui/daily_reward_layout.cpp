/*
 * Builds the widget trees of the daily reward popup and of the home button that opens it. Build
 * makes one cell for each configured day and binds the cells and buttons to the popup's fields.
 * What shows in a cell is decided later, by DailyRewardItem and PopupDailyReward through those
 * bound references.
 */
#include "features/daily_reward/ui/daily_reward_layout.h"

#include "features/daily_reward/ui/popup_daily_reward.h"
#include "features/rewards/ui/reward_widget.h"
#include "framework/config/configs.h"
#include "ui/helpers/notification_seed.h"
#include "ui/theme/theme.h"

namespace boltara::DailyReward {
namespace {

constexpr Vec2 kDayCell{240, 290};
// As wide as a full row of the grid above it: 3 * 240 + 2 * 20 = 760.
constexpr Vec2 kLastDayCell{760, 290};
constexpr float kGap = 20;
constexpr float kRewardSize = 140;
// The seventh day's cell is wide enough for three.
constexpr int kRewardsADay = 2, kRewardsOnTheLastDay = 3;

Element Claimed() {
  return Overlay(Rounded(palette::kBackdrop.WithAlpha(0.45f), 36).Stretch(),
                 Icon("icon/check", 120).At(anchor::kCenter, {0, -12}));
}

// Both cards, the rewards and the claimed overlay are stacked in each cell, and SetClaimed picks
// which of them show. The count of widgets is fixed here, whatever the day holds: OnCreate hides
// the spare ones, and a reward beyond the last widget is not drawn.
Element DayCell(const DailyRewardDay& day, Vec2 size, int widgets) {
  return Widget<DailyRewardItem>("Day", [day, size, widgets](DailyRewardItem& item) {
    item.config = day;
    return Stack(
        size, detail::EmptyCard({.tone = Tone::Cream}).Stretch().Bind(item.itemNClaim),
        Gleaming(detail::EmptyCard({.tone = Tone::Orange})).Stretch().Bind(item.itemclaim),
        Label("", {.size = 44}).Dock(anchor::kTop, {0, 14}).Bind(item.txtDays),
        Row({.gap = 6},
            Repeat(widgets, [&](int) { return RewardWidget(kRewardSize).Bind(item.itemRenders); }))
            .At(anchor::kCenter, {0, -24})
            .Bind(item.containerItem),
        Claimed().Bind(item.containerClaimed));
  });
}

}  // namespace

void PopupDailyReward::Build(PopupDailyReward& popup) {
  popup.isBackDropClickedExitPopup = true;
  const auto& days = Configs::Get<DailyRewardConfig>(DailyRewardConfig::CONFIG_NAME).days;
  Elements firstSix;
  // Stops before the last day, which gets the wide cell: with seven days, i runs from 0 to 5. The
  // config refuses an empty list, so days.back() below is valid.
  for (size_t i = 0; i + 1 < days.size(); ++i)
    firstSix.push_back(DayCell(days[i], kDayCell, kRewardsADay).Bind(popup.items));
  Dialog(popup, {.title = "Daily Reward", .close = ClosesPopup(), .gap = 28},
         Body("Come back every day for a new reward!"),
         Grid({.columns = 3, .cell = kDayCell, .gap = Vec2(kGap)}, firstSix),
         DayCell(days.back(), kLastDayCell, kRewardsOnTheLastDay).Bind(popup.items),
         Row({.gap = 32}, Button(FIELD(popup.btnClaim), "Claim", {.width = 340}),
             AdButton(FIELD(popup.btnClaimAds), "x2", {.width = 340}))
             .Bind(popup.containerButton));
}

Element DailyRewardHomeButton() {
  return MedallionButton(ButtonOf<ButtonOpenDailyReward>("btnDailyReward"), "daily_reward/icon",
                         "Reward")
      .Add(RedDot().At(anchor::kTopRight, {-30, -26}).Hidden().Name("dot"))
      .With<NotificationSeed>()
      .Finally([](Node& node) { node.Get<NotificationSeed>()->seed = *node.Find("dot"); });
}

}  // namespace boltara::DailyReward

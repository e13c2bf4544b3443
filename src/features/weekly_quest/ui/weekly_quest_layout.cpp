/*
 * Lays out the weekly quest popup, its tutorial page and the home button as trees of elements.
 * Bind fills the Ref fields that the board's components later write to, so texts and icons start
 * empty here and get their content from SetQuest, SetChest and ShowProgress. The popup holds the
 * star bar, an empty column for rows and a hidden panel for when every quest is done; BuildRows
 * mounts a QuestRow for each quest. Chest positions come from the service's chest list when the
 * bar is built.
 */
#include <string>

#include "engine/canvas/image.h"
#include "engine/core/enum_name.h"
#include "engine/text/text.h"
#include "features/weekly_quest/ui/weekly_quest_board.h"
#include "features/weekly_quest/ui/weekly_quest_button.h"
#include "ui/fly/resources_attractor.h"
#include "ui/helpers/notification_seed.h"
#include "ui/theme/theme.h"
#include "ui/widgets/custom_progress_bar.h"

namespace boltara::WeeklyQuest {
namespace {

constexpr const char* kTitle = "Weekly Quest";
constexpr Tone kFrame = Tone::Purple;
constexpr float kContentWidth = 784;
constexpr Vec2 kRowSize{kContentWidth, 150};
constexpr float kQuestIcon = 112;
constexpr float kBadge = 124;
// The x here is the bar's left edge, measured from the centre of the content; ChestX and the track
// both count from it.
constexpr Vec2 kBarPlace{-280, -22};
constexpr float kBarWidth = 610;
constexpr float kBarHeight = 56;
constexpr float kBarInset = 7;
// With a side of 124 the star spans -392 to -268. It begins at the left edge of the 784-wide
// content and covers the first 12 units of the bar, which starts at -280.
constexpr Vec2 kStarPlace{-330, -22};
constexpr float kStarSide = 124;
constexpr Vec2 kChestSize{130, 260};
constexpr float kChestIcon = 120;
constexpr Vec2 kChestCount{104, 56};

// The layers follow the pairs that Refresh switches: a cream or green disc below, and the star
// with its count or the check mark above. CollectPosition has no picture; it marks where the
// flying stars set out.
Element Badge(WeeklyQuest_UI_RewardStar& star) {
  return Stack(
      Vec2(kBadge), Icon(Toned("round", Tone::Cream), kBadge).Bind(star.groupNotRewardable),
      Gleaming(Icon(Toned("round", Tone::Green), kBadge)).Pulse().Bind(star.groupRewardable),
      Stack(Vec2(kBadge), Icon("icon/star", 92).At(anchor::kCenter, {0, 8}),
            Label("", {.size = 40}).At(anchor::kBottom, {0, 22}).Bind(star.txtStartCount))
          .Bind(star.groupNotReward),
      Icon("icon/check", 92).Bind(star.groupRewarded),
      Element("CollectPosition").Bind(star.collectPosition));
}

// Rays and chest icon share one anchor and offset, -120 / 2 = -60, so they must be moved together.
// Only the rays belong to groupCollectable, so the chest stays visible in every state.
Element ChestLook(const std::string& name, WeeklyQuest_UI_ChestItem& chest) {
  return Tappable(
      name, Stack(kChestSize,
                  Rays({.size = 260, .sparkles = true})
                      .At(anchor::kTop, {0, -kChestIcon / 2})
                      .Bind(chest.groupCollectable),
                  Icon({}, kChestIcon).At(anchor::kTop, {0, -kChestIcon / 2}).Bind(chest.imgChest),
                  Pill("", kChestCount.y)
                      .Width(kChestCount.x)
                      .At(anchor::kBottom, {0, 40})
                      .Bind(chest.txtStarCount)));
}

// Places a chest along the bar by its share of MaxPoint. Half of MaxPoint gives -280 + 610 * 0.5 =
// 25, and a target at or above MaxPoint stops at the right end, 330. The cast keeps the division
// from being done in integers.
float ChestX(int targetPoint) {
  const float share =
      std::min(static_cast<float>(targetPoint) / IWeeklyQuestService::MaxPoint, 1.f);
  return kBarPlace.x + kBarWidth * share;
}

}  // namespace

Element QuestRow(EWeeklyQuestQuestType type) {
  const std::string name = "btnQuest" + std::string(EnumName(type));
  // The name is captured by value because the builder may run after this function has returned.
  return Widget<WeeklyQuest_UI_QuestItem>(name, [name](WeeklyQuest_UI_QuestItem& row) {
    return Tappable(
        name, Card({.tone = Tone::Cream,
                    .gap = 20,
                    .padding = Padding::Sides(22, 10),
                    .direction = kAxisX},
                   Icon({}, kQuestIcon).Bind(row.imgIcon),
                   Column({.gap = 10, .align = ChildAlignment::MiddleLeft},
                          Body("", {.size = 40, .align = TextAlign::Left, .wrap = false})
                              .FillWidth()
                              .Bind(row.txtDesc),
                          ProgressBar({.tone = Tone::Green, .width = 440, .height = 56})
                              .Bind(row.progressBar))
                       .FillWidth(),
                   Widget<WeeklyQuest_UI_RewardStar>("RewardStar", Badge).Bind(row.rewardStar))
                  .Size(kRowSize.x, kRowSize.y));
  });
}

// Builds one chest for each config, in the order of GetChestList. OnStart pairs chests and configs
// by index, so that order must be kept. The service is fetched here because the control's own
// pointer is private.
Element ChestBar(WeeklyQuest_UI_ChestControl& control) {
  Elements chests;
  for (const WeeklyQuest_ChestConfig& chest : IWeeklyQuestService::Service().GetChestList()) {
    const std::string name = "btnChest" + std::to_string(chest.chestId);
    chests.push_back(
        Widget<WeeklyQuest_UI_ChestItem>(
            name, [name](WeeklyQuest_UI_ChestItem& item) { return ChestLook(name, item); })
            .At(anchor::kCenter, {ChestX(chest.targetPoint), 0})
            .Bind(control.chests));
  }
  // The track is placed by its centre, so half the width is added to the left edge: -280 + 305 =
  // 25.
  const Element track =
      Plate("ui/progress_track")
          .Size(kBarWidth, kBarHeight)
          .At(anchor::kCenter, {kBarPlace.x + kBarWidth / 2, kBarPlace.y})
          .Add(Element("fill")
                   .Do([](Node& node) {
                     // The fill is only a picture, so it is kept from catching taps.
                     node.Add<SlicedFilledImage>(Toned("progress_fill", Tone::Orange))
                         .raycastTarget = false;
                   })
                   .Stretch({.left = kBarInset,
                             .right = kBarInset,
                             .top = kBarInset,
                             .bottom = kBarInset + 2})
                   .Bind(control.imgFill));
  // The star comes last, after the track and the chests, as it overlaps the start of the bar. It
  // is also the starTarget that the flying icons head for.
  return Stack({kContentWidth, kChestSize.y}, track, chests,
               Stack(Vec2(kStarSide), Icon("icon/star", kStarSide),
                     Label("", {.size = 40}).At(anchor::kCenter, {0, -6}).Bind(control.txtPoint))
                   .At(anchor::kCenter, kStarPlace)
                   .Bind(control.starTarget));
}

// Builds the tree first and then joins the star collector to the bar. One column is both
// questContainer and groupNotCompletedQuest, so hiding that group hides all the rows. The finished
// panel starts hidden until BuildRows chooses between the two.
void PopupWeeklyQuest::Build(PopupWeeklyQuest& popup) {
  popup.recyclePopup = false;
  Dialog(popup, {.title = kTitle, .close = ClosesPopup(), .frame = kFrame, .gap = 22},
         Row({.gap = 24}, TimerPill().Set<Text>([](Text& time) {
           time.GetNode().Add<WeeklyQuest_TimeLeftCounter>();
         }),
             IconButton(FIELD(popup.btnInfo), "icon/info", {.size = 96, .round = true})),
         Widget<WeeklyQuest_UI_ChestControl>("StarBar", ChestBar).Bind(popup.chestControl),
         Column({.gap = 14}).Bind(popup.questContainer).Bind(popup.groupNotCompletedQuest),
         Panel({.gap = 24, .padding = Padding::All(40)}, Icon("icon/trophy", 180),
               Body("Every quest is done! New quests come on Monday."))
             .FillWidth()
             .Hidden()
             .Bind(popup.groupCompletedAllQuest),
         Element("StarCollector")
             .At(anchor::kCenter, {})
             .With<WeeklyQuest_UI_StarCollector>()
             .With<ResourcesAttractor>()
             .Bind(popup.starCollector));
  // Must follow Dialog, which fills starCollector and chestControl, and through ChestBar also
  // starTarget. The attractor sits on the collector's own node.
  popup.starCollector->starAttractor = *popup.starCollector->GetNode().Get<ResourcesAttractor>();
  popup.starCollector->starAttractor->BuildParts(*popup.chestControl->starTarget, "icon/star");
}

void PopupWeeklyQuest_Tutorial::Build(PopupWeeklyQuest_Tutorial& popup) {
  popup.recyclePopup = false;
  // Makes one icon-and-text line, so that the four explanations below share the same size and
  // alignment.
  const auto line = [](Sprite icon, std::string text) {
    return Row({.gap = 28}, Icon(std::move(icon), 130),
               Body(std::move(text), {.align = TextAlign::Left}).FillWidth())
        .FillWidth();
  };
  Dialog(popup, {.title = kTitle, .close = ClosesPopup(), .frame = kFrame},
         Panel({.gap = 32, .padding = Padding::All(36)},
               line("weekly_quest/quest_levels", "Play, win and spend to finish the quests."),
               line("icon/star", "Tap a finished quest to take its stars."),
               line("weekly_quest/chest_2", "Stars fill the bar and open its chests."),
               line("icon/calendar", "New quests come every Monday!"))
             .FillWidth(),
         Button(ClosesPopup("btnGotIt"), "Got it!"));
}

// Puts the seed and its condition on the button, where ButtonOpenWeeklyQuest::OnStart looks for
// both and joins them. The "0d 0h" caption is a placeholder for the time left.
Element WeeklyQuestHomeButton() {
  return MedallionButton(ButtonOf<ButtonOpenWeeklyQuest>("btnWeeklyQuest"), "weekly_quest/icon",
                         "0d 0h")
      .Add(RedDot().At(anchor::kTopRight, {-30, -26}).Hidden().Name("dot"))
      .With<NotificationSeed>()
      .With<WeeklyQuest_NotificationCondition>()
      .Finally([](Node& node) {
        // Found by name, so this string must match the Name given to the red dot above.
        node.Get<NotificationSeed>()->seed = *node.Find("dot");
        // The counter goes on the caption's own node, next to the Text it keeps up to date.
        detail::FindInElement<Text>(node, "caption").GetNode().Add<WeeklyQuest_TimeLeftCounter>();
      });
}

}  // namespace boltara::WeeklyQuest

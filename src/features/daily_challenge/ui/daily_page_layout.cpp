/*
 * Builds the home screen's daily page as a tree of widgets and binds their parts to the fields
 * that the tab, calendar, progress bar and chests later drive. The locked and the active panel are
 * both built here, and the tab's OnStart shows one of them. Texts are mostly left empty, to be
 * filled from the service at run time. The bar's width is shared by the drawing, the chest
 * positions and the badge's arithmetic, so these have to change together.
 */
#include "engine/text/text.h"
#include "features/daily_challenge/daily_challenge_manager.h"
#include "features/daily_challenge/ui/daily_layouts.h"
#include "features/daily_challenge/ui/daily_tab.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "ui/theme/theme.h"
#include "ui/widgets/custom_progress_bar.h"

namespace boltara::DailyChallenge {

namespace {

// Cells are built for the longest month; the calendar hides those past the current month's last
// day.
constexpr int kMostDays = 31, kWeek = 7;
// A row of seven takes 7 * 112 + 6 * 10 = 844, which fits the panel's width of 960.
constexpr Vec2 kCell{112, 92};
constexpr float kCellGap = 10;
// The won mark sits in the cell's corner, clear of the next cell.
constexpr float kCheckSize = 42, kCheckInset = 22;
constexpr float kBarWidth = 780, kBarHeight = 56;
constexpr float kChestSize = 132;
// Above each chest, its target; below, the room to the bar.
constexpr float kTargetRoom = 56;
// Indexed by the chest's number from 0, so the list must hold at least
// DailyChallengeProgress::kChests pictures.
constexpr const char* kChestPictures[] = {"shop/sale_chest_1", "shop/sale_chest_2",
                                          "shop/sale_chest_3", "shop/chest", "shop/chest_royal"};
constexpr Rgba kDayInk = Rgba::Hex(0x4a3a8c);
constexpr float kPanelWidth = 960;
// The next chest's card shows no more rewards than this; ShowNextChest fills the widgets in order
// and hides the unused ones.
constexpr int kMostRewards = 4;
constexpr float kRewardSide = 132;
constexpr float kRaisedTab = 40;

constexpr Rgba kMissedFill = Rgba::Hex(0x8f86b8);

// The calendar finds a day's cell at index day - 1, so the cells must be bound in day order. Later
// children lie over earlier ones, which keeps the number and the corner marks above the fills.
Element DayCell(DailyChallengeCalendar& calendar) {
  return Widget<DailyChallengeDayElement>(
             "Day",
             [](DailyChallengeDayElement& cell) {
               // The gold sheet reaches 6 beyond the cell, and the pale one inside it is inset by
               // 6, back to the cell's own size. What shows of the gold is a ring 6 wide around
               // today.
               return Stack(kCell, Rounded(Rgba::Hex(0xffffff, 0.9f), 26).Stretch(),
                            Rounded(palette::kGold, 26)
                                .Stretch(Padding::All(-6))
                                .Add(Rounded(Rgba::Hex(0xfff4c2), 22).Stretch(Padding::All(6)))
                                .Bind(cell._ObToDay),
                            // A missed day is dimmed and crossed, so that it never reads as one
                            // still to come.
                            Element()
                                .Stretch()
                                .Add(Rounded(kMissedFill, 26).Stretch())
                                .Hidden()
                                .Bind(cell._ObMissed),
                            Heading("", {.size = 50, .color = kDayInk}).Bind(cell._TxtDays),
                            Icon("icon/cross", kCheckSize)
                                .At(anchor::kBottomRight, {-kCheckInset, kCheckInset})
                                .Hidden()
                                .Bind(cell._ObMissedMark),
                            Icon("icon/check", kCheckSize)
                                .At(anchor::kBottomRight, {-kCheckInset, kCheckInset})
                                .Bind(cell._ObCompleted),
                            Sparkle(96).Bind(cell._Vfx));
             })
      .Bind(calendar._DayElements);
}

Element Calendar(DailyChallengeTab& tab) {
  return Widget<DailyChallengeCalendar>(
             "Calendar",
             [](DailyChallengeCalendar& calendar) {
               // Days fill the grid from the first cell, seven to a row, so the 1st is always in
               // the first column: the columns do not stand for weekdays. 31 cells make four full
               // rows and one of three.
               return Column({.gap = 18}, Title("", {.size = 64}).Bind(calendar._TxtDate),
                             Grid({.columns = kWeek, .cell = kCell, .gap = Vec2(kCellGap)},
                                  Repeat(kMostDays, [&](int) { return DayCell(calendar); }))
                                 .Bind(calendar._Parent));
             })
      .Bind(tab._DCCalendar);
}

Element Chest(DailyChallengeProgress& progress, int index) {
  return Widget<DailyChallengeChest>(
             "Chest",
             [index](DailyChallengeChest& chest) {
               return Stack(
                   Vec2(kChestSize),
                   Glow(Element(), {.size = 240, .sparkles = false}).Bind(chest._ShinyEffect),
                   Button(FIELD(chest._BtnChest), "", {.width = kChestSize, .height = kChestSize})
                       .Tint(palette::kClear)
                       .Add(Picture(kChestPictures[index], {.width = kChestSize})
                                .Bind(chest._Chest)),
                   Icon("icon/check", 96).Bind(chest._Finish),
                   Label("", {.size = 40}).At(anchor::kTop, {0, 34}).Bind(chest._TxtRequire));
             })
      .At(anchor::kLeft, {kBarWidth * progress._Amounts[index] - kBarWidth / 2, 0})
      .Bind(progress._Chests[index]);
}

Element Progress(DailyChallengeTab& tab) {
  return Widget<DailyChallengeProgress>(
             "Progress",
             [](DailyChallengeProgress& progress) {
               // Set while building, since SetFill and UpdateScore turn a fill into a position
               // with it; at 0 the badge could not be placed.
               progress.barWidth = kBarWidth;
               // Room for a target above and a gap below each chest: 132 + 2 * 56 = 244 high.
               Element chests = Element("Chests").Size(kBarWidth, kChestSize + 2 * kTargetRoom);
               for (int i = 0; i < DailyChallengeProgress::kChests; ++i) {
                 // An amount is a share of the bar, and the position is counted from its middle:
                 // 0.5 gives 0, and 1 gives 780 * 0.5 = 390, the right end. FillAt uses the same
                 // amounts, so a segment ends right under its chest.
                 chests.Add(
                     Chest(progress, i)
                         .At(anchor::kCenter, {kBarWidth * (progress._Amounts[i] - 0.5f), 0}));
               }
               // The badge shares the bar's stack and is centred on it, which is why UpdateScore
               // takes half the bar's width off its x.
               return Column(
                   {.gap = 0}, chests,
                   Stack(
                       {kBarWidth, kBarHeight},
                       ProgressBar({.tone = Tone::Purple, .width = kBarWidth, .height = kBarHeight})
                           .Bind(progress._SlicedFilled),
                       Element("Badge")
                           .Size(96)
                           .Add(Icon("icon/star", 96),
                                Label("0", {.size = 40}).Bind(progress._TxtScore))
                           .Bind(progress._IWTScore)));
             })
      .Bind(tab._DCProgress);
}

// The countdown to the next day. OnLoadStatePlay shows it only once today is won, when Play is
// disabled.
Element Timer() {
  return Widget<DailyChallengeTimer>("Timer", [](DailyChallengeTimer& timer) {
    return Row({.gap = 12}, Icon("icon/clock", 64), Label("", {.size = 48}).Bind(timer._TextTimer));
  });
}

// The text and the rewards are bound apart, so that the rewards can be hidden while the text tells
// that the chests are all open or out of reach.
Element NextChest(DailyChallengeTab& tab) {
  return Card({.gap = 20, .padding = Padding::Sides(32, 16), .direction = kAxisX},
              Body("", {.size = 40, .align = TextAlign::Left}).FillWidth().Bind(tab._TxtNextChest),
              Row({.gap = 16},
                  Repeat(kMostRewards,
                         [&tab](int) { return RewardWidget(kRewardSide).Bind(tab._NextRewards); }))
                  .Bind(tab._ObNextRewards))
      .Width(kPanelWidth);
}

// The title above the card and the next chest below it; on a short screen all three shrink
// together.
Element ActivePanel(DailyChallengeTab& tab) {
  return DialogBox({.title = "Daily Challenge",
                    .frame = Tone::Purple,
                    .ribbon = Tone::Purple,
                    .width = kPanelWidth,
                    .gap = 30,
                    // Clear of the raised tab of the bar below.
                    .below = Column({}, NextChest(tab), Spacer(kRaisedTab))},
                   Calendar(tab), Progress(tab),
                   Button(FIELD(tab._BtnPlay), "Play", {.width = 600, .icon = "icon/calendar"}),
                   Timer().Bind(tab._Timer))
      .Name("ActiveFeature")
      .Bind(tab._ActiveFeature);
}

// Its title stays empty until OnStart writes the unlock level into it.
Element LockPanel(DailyChallengeTab& tab) {
  const Element lockedCalendar = Stack({520, 440}, Icon("icon/calendar", 400).Sway(3, 3.6f),
                                       Icon("icon/lock", 210).At(anchor::kCenter, {150, -110}));
  return DialogBox({.title = "Daily Challenge", .frame = Tone::Purple, .width = 900, .gap = 28},
                   Glow(lockedCalendar), Title("").Bind(tab._TxtLockFeature),
                   Body("A new puzzle every day, and a trophy for every month."))
      .Name("LockFeature")
      .Bind(tab._LockFeature);
}

}  // namespace

void BuildDailyPage(Node& parent) {
  // The wallpaper reaches 400 past the page on each side, and comes first so that the panels are
  // drawn over it.
  Mount(parent,
        Widget<DailyChallengeTab>("DailyChallengeTab", [](DailyChallengeTab& tab) {
          return Element().Stretch().Add(
              Wallpaper(Rgba::Hex(0x6f86f5), Rgba::Hex(0xb58cf2)).Stretch(Padding::All(-400)),
              LockPanel(tab), ActivePanel(tab));
        }).Stretch());
  // The hook has a node of its own beside the tab's, so it is not switched off with the tab, which
  // deactivates its own node when the challenge is disabled.
  parent.AddChild("DailyChallengeSwitchTab").Add<DailyChallengeSwitchTab>()._Priority =
      kSwitchTabPriority;
}

}  // namespace boltara::DailyChallenge

/*
 * Builds the widget trees of the Duck Race popups: the race itself, the start offer, the search
 * for rivals, the rules and the end. A Build call describes one dialog and binds the parts that
 * change to the popup's fields, so changing texts start empty or with a sample, and optional parts
 * start hidden until other code fills or shows them. In the race popup the rivals' lanes and the
 * player's go through the same LaneLook, which gives portrait, name and track the same columns, so
 * that the ducks' places can be compared from lane to lane.
 */
#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/text/text.h"
#include "features/duck_race/dr_config.h"
#include "features/duck_race/ui/dr_duck.h"
#include "features/duck_race/ui/dr_layout_parts.h"
#include "features/duck_race/ui/dr_popup_main.h"
#include "features/duck_race/ui/dr_popups.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "ui/theme/particles.h"
#include "ui/theme/theme.h"

namespace boltara::DuckRace {
namespace {

constexpr const char* kTitle = "Duck Race";
constexpr Tone kFrame = Tone::Blue;
constexpr float kMainWidth = 1000;
// The 20 is the padding of the well around the lanes, 10 on either side. The two must change
// together, or the lanes no longer fit inside it.
constexpr float kLaneWidth = kMainWidth - kDialogMargins - 20;
// Lanes for the most rivals that a stage has, and the player's.
constexpr int kRivalLanes = DRConsts::DRMostRivals;
// The lanes' height in each stage: the more rivals, the lower.
constexpr float kLaneHeights[] = {220, 184, 184, 152, 152};
constexpr float kPortraitSide = 88;
// The portrait and, beside it, the name on up to two lines.
constexpr float kPortraitColumn = 320;
// 320 - 88 - 30 = 202. The 30 is the free space of the column: 12 before the portrait, 12 between
// it and the name, 6 after the name.
constexpr float kNameWidth = kPortraitColumn - kPortraitSide - 30;
constexpr float kNameSize = 32;
constexpr float kChestSide = 150;
constexpr float kRewardSide = 190;
// Two full rows of the end popup's three columns.
constexpr int kRewardCells = 6;

Element Confetti() {
  return ConfettiRain("_ConfettiWin",
                      {palette::kGold, palette::Bright(Tone::Red), palette::Bright(Tone::Green),
                       palette::Bright(Tone::Blue), Rgba::Hex(0xff9ccb), palette::kWhite});
}

Element Rule(Sprite icon, std::string text) {
  return Row({.gap = 28, .padding = Padding::Sides(12, 0)}, Icon(std::move(icon), 120),
             Body(std::move(text), {.size = 40, .align = TextAlign::Left}).FillWidth())
      .FillWidth();
}

// The racers' names come from far and wide, and the player's is typed: every name has the same
// size, a long one takes a second line and one longer still ends in "...", and the player's reads
// no markup.
// The player taps the own name to change it.
constexpr float kNameButtonHeight = 104;

Element RacerName(Ref<Text>& field) {
  // The box is 202 wide and 2.2 letter sizes high, 70.4, which leaves room for two lines and not
  // for a third.
  return Label("", {.size = kNameSize, .align = TextAlign::Left, .wrap = true})
      .Size(kNameWidth, kNameSize * 2.2f)
      .Set<Text>([](Text& text) {
        text.format.lineHeight = 1.05f;
        // With shrinking on, a long name would be drawn smaller than its neighbours instead of
        // wrapping and then being cut.
        text.format.shrinkToFit = false;
        text.format.ellipsis = true;
        text.format.richText = false;
      })
      .Bind(field);
}

Element Crown(DR_Racer& lane) {
  // Overlaps the portrait's upper right: the portrait ends 100 from the lane's left edge, and the
  // crown is placed at 92.
  return Tappable(FIELD(lane._BtnRankTop1), Icon("icon/crown", 104))
      .Rotate(18)
      .At(anchor::kTopLeft, {kPortraitSide + 4, -22})
      .Hidden();
}

// The duck shrinks with the lanes.
float DuckScale() {
  // (152 - 24) / 250 = 0.512. The lowest lane decides, because a track is built once with one
  // scale while the lane heights differ by stage. A scale taken from the first stage's 220 would
  // be 0.784, too tall for a lane of 152.
  return (*std::min_element(std::begin(kLaneHeights), std::end(kLaneHeights)) - 24) / 250;
}

// Works on DR_Racer, the base of both kinds of lane, so it can bind the portrait and the crown
// itself; what differs comes in as the name and the extras. Offsets along the left edge include
// half of the part's own width: the portrait covers 12 to 100 and the name 112 to 314 of the 320
// column. The extras lie in the rest of the lane, to the right of that column.
Element LaneLook(DR_Racer& lane, Tone tone, Element name, Elements extras = {}) {
  return Element("Lane")
      .Size(kLaneWidth, kLaneHeights[0])
      .Add(Card({.tone = tone, .padding = Padding::All(0)}).Stretch(),
           Element("Who")
               .Size(kPortraitColumn, 0)
               .StretchY()
               .Dock(anchor::kLeft)
               .Add(Portrait(kPortraitSide)
                        .At(anchor::kLeft, {kPortraitSide / 2 + 12, 0})
                        .Bind(lane._AvatarFrameUI),
                    name.At(anchor::kLeft, {kPortraitSide + 24 + kNameWidth / 2, 0})),
           Element("Way").Stretch({.left = kPortraitColumn}).Add(extras), Crown(lane));
}

// Repeated calls bind their lanes to _Bots one after another, so a lane's index there is the order
// in which it was built.
Element RivalLane(DR_Popup_Main& popup) {
  return Widget<DR_RacerPlayer>("Rival",
                                [](DR_RacerPlayer& lane) {
                                  return LaneLook(lane, Tone::Cream, RacerName(lane._TxtName),
                                                  {DuckTrack(DuckScale()).Bind(lane._Duck)});
                                })
      .Bind(popup._Bots);
}

Element MyLane(DR_Popup_Main& popup) {
  // The name's box grows from 70.4 to 104 here, to give the finger a larger target. The track is
  // stretched over the whole way, so a tap beside the duck reaches _BtnDuck too. The claim button
  // starts hidden over the middle of the way.
  return Widget<DR_RacerMe>(
             "Me",
             [](DR_RacerMe& lane) {
               return LaneLook(
                   lane, Tone::Orange,
                   Tappable(FIELD(lane._BtnName),
                            RacerName(lane._TxtName).Height(kNameButtonHeight)),
                   {StageChests(90, lane._Chests).At(anchor::kRight, {-70, 44}),
                    Tappable(FIELD(lane._BtnDuck), DuckTrack(DuckScale()).Bind(lane._Duck))
                        .Stretch(),
                    Button(FIELD(lane._BtnClaim), "Claim",
                           {.tone = Tone::Green, .width = 220, .height = 110})
                        .At(anchor::kCenter, {-40, 10})
                        .Hidden()});
             })
      .Bind(popup._Me);
}

}  // namespace

void DR_Popup_Main::Build(DR_Popup_Main& popup) {
  popup.recyclePopup = false;
  // One height for each stage, the first stage at index 0. The lanes themselves are all built at
  // the first height, 220, so the later stages need these values.
  popup.sizes.assign(std::begin(kLaneHeights), std::end(kLaneHeights));
  // The lanes for the most rivals are built at once, whatever the stage. The mission text is given
  // its width outright so that it can wrap beside the chest: the lane's width less 150 for the
  // chest and 40, of which 24 is the row's gap.
  Dialog(popup,
         {.title = "Duck Race 1",
          .close = ClosesPopup(),
          .frame = kFrame,
          .width = kMainWidth,
          .gap = 24,
          .titleField = &popup._TxtRace},
         Row({.gap = 24}, Tappable(FIELD(popup._BtnChest), StageChests(kChestSide, popup._Chests)),
             Column({.gap = 12},
                    // Heavy lettering, so that its yellow count reads on the cream panel.
                    Label("", {.size = 38, .wrap = true})
                        .Width(kLaneWidth - kChestSide - 40)
                        .Bind(popup._TxtMission),
                    Row({.gap = 24}, EventTimer(),
                        IconButton(FIELD(popup._BtnInfo), "icon/info",
                                   {.size = 104, .round = true})))),
         Well({.gap = 10, .padding = Padding::All(10)},
              Repeat(kRivalLanes, [&popup](int) { return RivalLane(popup); }), MyLane(popup)),
         Confetti().At(anchor::kTop, {0, 100}).Hidden().Bind(popup._ConfettiWin));
}

void DR_Popup_Start::Build(DR_Popup_Start& popup) {
  popup.recyclePopup = false;
  // The duck's pivot is between its feet, so its height of 48 puts the feet on the track plate,
  // which starts near the bottom of the stack. The bobbing is set on the stack, inside the glow,
  // so duck, track and flag move as one.
  Dialog(
      popup, {.title = kTitle, .close = ClosesPopup(), .frame = kFrame},
      Glow(
          Stack(Vec2(560, 300), Plate("duck_race/track").Size(520, 46).At(anchor::kBottom, {0, 30}),
                Picture("duck_race/finish_flag", {.width = 70}).At(anchor::kBottomRight, {-60, 90}),
                DuckCharacter(1.3f).At(anchor::kBottom, {-40, 48}))
              .Bob(8),
          {.size = 700}),
      Body("", {.size = 44}).Bind(popup._TxtContent), EventTimer(),
      Row({.gap = 40}, IconButton(FIELD(popup._BtnInfo), "icon/info"),
          Button(FIELD(popup._BtnStart), "Start", {.width = 420})));
}

void DR_Popup_Searching::Build(DR_Popup_Searching& popup) {
  popup.recyclePopup = false;
  // No close button is given, unlike in the start and info popups, so the player is offered no way
  // to cut the search short.
  Dialog(popup, {.title = kTitle, .frame = kFrame},
         Glow(Icon("duck_race/icon", 300).Sway(8, 1.2f), {.size = 600}),
         Title(DR_Popup_Searching::kText, {.size = 56}),
         Row({.gap = 36}, Repeat(4, [](int i) {
               // The marks get 0.8, 1.0, 1.2 and 1.4 as their second pulse value, so they drift
               // out of step instead of beating together.
               return Stack(Vec2(120), Icon("ui/round_cream", 120),
                            Title("?", {.size = 64}).At(anchor::kCenter, {0, 4}))
                   .Pulse(0.12f, 0.8f + 0.2f * static_cast<float>(i));
             })));
}

void DR_Popup_Info::Build(DR_Popup_Info& popup) {
  popup.recyclePopup = false;
  Dialog(
      popup, {.title = "How to Play", .close = ClosesPopup(), .frame = kFrame},
      Panel(
          {.gap = 28, .padding = Padding::All(32)},
          Rule("duck_race/icon", "Win levels on your first try: each one moves your duck ahead."),
          Rule("icon/heart_broken", "Lose or leave a level and your duck goes back to the start."),
          Rule("shop/sale_chest_1", "Reach the finish before your rivals to win the chest!"))
          .FillWidth(),
      Button(ClosesPopup("btnGotIt"), "Got it!", {.width = 400}));
}

void DR_Popup_End::Build(DR_Popup_End& popup) {
  popup.recyclePopup = false;
  // Holds both endings at once: the column with the reward grid, and the text for a player who won
  // nothing, which starts hidden. Whoever shows one must hide the other.
  Dialog(
      popup, {.title = kTitle, .frame = kFrame}, Glow(Icon("duck_race/icon", 320), {.size = 620}),
      Column(
          {.gap = 24}, Body("The Duck Race is over! Here is the reward you won:"),
          Grid({.columns = 3, .cell = Vec2(kRewardSide), .gap = Vec2(24)},
               Repeat(kRewardCells,
                      [&popup](int) { return RewardWidget(kRewardSide).Bind(popup._RewardRd); })))
          .Bind(popup._GridRws),
      Body("The Duck Race is over. See you at the next one!").Hidden().Bind(popup._OBEmpty),
      Button(FIELD(popup._BtnContinue), "Continue", {.width = 460}));
}

}  // namespace boltara::DuckRace

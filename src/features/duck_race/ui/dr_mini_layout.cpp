/*
 * Lays out the mini panel: a header with the chest and the race's name, and below it one area in
 * which three states lie over each other. The states are the offer to join, the standings and the
 * won race; they are built hidden, and DR_Mini_Popup shows one of them at a time. Sizes are worked
 * out from the panel's width down to the name in a row, so a change to a badge, portrait or gap is
 * paid for by the name.
 */
#include "engine/text/text.h"
#include "features/duck_race/ui/dr_layout_parts.h"
#include "features/duck_race/ui/dr_mini_popup.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "ui/theme/theme.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara::DuckRace {
namespace {

constexpr float kPanelWidth = 860;
constexpr float kPanelPadding = 24;
// 860 - 2 * 24 = 812, from which a row gets (812 - 12) / 2 = 400.
constexpr float kStateWidth = kPanelWidth - 2 * kPanelPadding;
constexpr Vec2 kRowGap{12, 6};
// A name takes two lines of its letters at most.
constexpr Vec2 kRowSize{(kStateWidth - kRowGap.x) / 2, 68};
// 3 * 68 + 2 * 6 = 216, for three rows of two. The join and claim states share this height, so the
// panel keeps its size when the state changes.
constexpr float kStateHeight = 3 * kRowSize.y + 2 * kRowGap.y;
constexpr float kBadgeSide = 56;
constexpr float kPortraitSide = 56;
constexpr float kScoreWidth = 64;
// What a row leaves for the name, which may take two lines.
constexpr float kNameWidth = kRowSize.x - 20 - 3 * 8 - kBadgeSide - kPortraitSide - kScoreWidth;
// Used for the names; the rank and the score are 2 larger.
constexpr float kLetters = 33;
constexpr float kChestSide = 96;
// With the player's own row this makes six, which fills the grid's three rows. More rivals would
// need a larger kStateHeight.
constexpr int kRivalRows = 5;

Element RankBadge(DR_Rank& rank) {
  // Crown and numbered badge share one place, and SetRank switches between them. The crown's label
  // stays hidden because the first place shows no number; SetRank writes text to the other badge
  // alone.
  return Stack(
      Vec2(kBadgeSide),
      Stack(Vec2(kBadgeSide), Icon("icon/crown", kBadgeSide), Label("", {.size = 1}).Hidden())
          .With<ImageWithTextTMP>()
          .Bind(rank._IWTRankTop1),
      Stack(Vec2(kBadgeSide), Icon("ui/round_blue", kBadgeSide),
            Label("", {.size = kLetters + 2}).At(anchor::kCenter, {0, 2}))
          .With<ImageWithTextTMP>()
          .Hidden()
          .Bind(rank._IWTRankOther));
}

Element MiniRow(Tone tone) {
  // The row's 400 is shared out here: 10 of padding on either side, three gaps of 8, badge 56,
  // portrait 56 and score 64, which leaves 180 for the name. A part added to the card needs its
  // width and one more gap taken off kNameWidth.
  return Widget<DR_RacerMini>("Racer", [tone](DR_RacerMini& row) {
    return Card({.tone = tone, .gap = 8, .padding = Padding::Sides(10, 4), .direction = kAxisX},
                Widget<DR_Rank>("Rank", RankBadge).Bind(row._Rank),
                Portrait(kPortraitSide).Bind(row._AvatarFrameUI),
                Label("", {.size = kLetters, .align = TextAlign::Left, .wrap = true})
                    .Size(kNameWidth, kRowSize.y)
                    .Set<Text>([](Text& text) {
                      // Every name has the same size: a long one takes a second line, and one
                      // longer still ends in "...".
                      text.format.lineHeight = 0.95f;
                      text.format.shrinkToFit = false;
                      text.format.ellipsis = true;
                      // Names are shown as typed, so a tag in a name can't change its look.
                      text.format.richText = false;
                    })
                    .Bind(row._TxtName),
                Label("", {.size = kLetters + 2}).Width(kScoreWidth).Bind(row._TxtScore))
        .Size(kRowSize.x, kRowSize.y);
  });
}

Element Look(DR_Mini_Popup& panel) {
  const Element join = Column({.gap = 24}, Body("Join the race and win the chest!", {.size = 40}),
                              Button(FIELD(panel._BtnJoinRace), "Join",
                                     {.tone = Tone::Green, .width = 300, .height = 110}))
                           .Stretch()
                           .Hidden()
                           .Bind(panel._ObJoinRace);
  // The player's row is built first, but that order lasts only until LoadStateRace moves the rows
  // by rank. The rivals' rows go into _Bots in building order, and a rival's id is later used as
  // the index there.
  const Element standings =
      Grid({.columns = 2, .cell = kRowSize, .gap = kRowGap}, MiniRow(Tone::Orange).Bind(panel._Me),
           Repeat(kRivalRows, [&panel](int) { return MiniRow(Tone::Cream).Bind(panel._Bots); }))
          .At(anchor::kCenter)
          .Hidden()
          .Bind(panel._ObStateRace);
  const Element finished =
      Column({.gap = 24}, Body("You won the race! Claim your reward!", {.size = 40}),
             Button(FIELD(panel._BtnClaimRace), "Claim",
                    {.tone = Tone::Green, .width = 300, .height = 110}))
          .Stretch()
          .Hidden()
          .Bind(panel._ObRaceFinish);
  // The panel hides itself below the unlock level, and its column then takes no room.
  return Column(
      {}, Card({.gap = 4, .padding = Padding::Sides(kPanelPadding, 10)},
               Row({.gap = 20},
                   Tappable(FIELD(panel._BtnChestInfo), StageChests(kChestSide, panel._Chests)),
                   Heading("Duck Race 1", {.size = 52}).Bind(panel._TxtRace)),
               Stack(Vec2(kStateWidth, kStateHeight), join, standings, finished))
              .Width(kPanelWidth)
              .Bind(panel._ObBar));
}

}  // namespace

Element DuckRaceMiniPanel() { return Widget<DR_Mini_Popup>("DR_Mini_Popup", Look); }

}  // namespace boltara::DuckRace

#include "engine/text/text.h"
#include "features/duck_race/ui/dr_layout_parts.h"
#include "features/duck_race/ui/dr_mini_popup.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "ui/theme/theme.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara::DuckRace {
namespace {

constexpr float kPanelWidth = 860;
constexpr float kStateWidth = 660;
constexpr float kStateHeight = 228;
constexpr Vec2 kRowSize{320, 68};
constexpr float kBadgeSide = 56;
constexpr Vec2 kNameSize{120, 60};
constexpr int kRivalRows = 5;

Element RankBadge(DR_Rank& rank) {
  return Stack(
      Vec2(kBadgeSide),
      Stack(Vec2(kBadgeSide), Icon("icon/crown", kBadgeSide), Label("", {.size = 1}).Hidden())
          .With<ImageWithTextTMP>()
          .Bind(rank._IWTRankTop1),
      Stack(Vec2(kBadgeSide), Icon("ui/round_blue", kBadgeSide),
            Label("", {.size = 30}).At(anchor::kCenter, {0, 2}))
          .With<ImageWithTextTMP>()
          .Hidden()
          .Bind(rank._IWTRankOther));
}

Element MiniRow(Tone tone) {
  return Widget<DR_RacerMini>("Racer", [tone](DR_RacerMini& row) {
    return Card({.tone = tone, .gap = 8, .padding = Padding::Sides(10, 4), .direction = kAxisX},
                Widget<DR_Rank>("Rank", RankBadge).Bind(row._Rank),
                Portrait(54).Bind(row._AvatarFrameUI),
                Label("", {.size = 24, .align = TextAlign::Left})
                    .Size(kNameSize.x, kNameSize.y)
                    .Set<Text>([](Text& text) {
                      // A long name takes a second line before it shrinks.
                      text.format.wrap = true;
                      text.format.lineHeight = 1;
                      text.format.shrinkToFit = true;
                      text.format.minSize = 14;
                      text.format.richText = false;
                    })
                    .Bind(row._TxtName),
                Label("", {.size = 28}).Width(56).Bind(row._TxtScore))
        .Size(kRowSize.x, kRowSize.y);
  });
}

Element Look(DR_Mini_Popup& panel) {
  const Element join = Column({.gap = 12}, Body("Join the race and win the chest!", {.size = 38}),
                              Button(FIELD(panel._BtnJoinRace), "Join",
                                     {.tone = Tone::Green, .width = 300, .height = 110}))
                           .Stretch()
                           .Hidden()
                           .Bind(panel._ObJoinRace);
  const Element standings =
      Grid({.columns = 2, .cell = kRowSize, .gap = Vec2(12, 8)},
           MiniRow(Tone::Orange).Bind(panel._Me),
           Repeat(kRivalRows, [&panel](int) { return MiniRow(Tone::Cream).Bind(panel._Bots); }))
          .At(anchor::kCenter)
          .Hidden()
          .Bind(panel._ObStateRace);
  const Element finished =
      Column({.gap = 12}, Body("You won the race! Claim your reward!", {.size = 38}),
             Button(FIELD(panel._BtnClaimRace), "Claim",
                    {.tone = Tone::Green, .width = 300, .height = 110}))
          .Stretch()
          .Hidden()
          .Bind(panel._ObRaceFinish);
  // The panel hides itself below the unlock level, and its column then takes no room.
  return Column({},
                Card({.gap = 20, .padding = Padding::Sides(24, 18), .direction = kAxisX},
                     Tappable(FIELD(panel._BtnChestInfo), StageChests(130, panel._Chests)),
                     Column({.gap = 8}, Heading("Duck Race 1", {.size = 48}).Bind(panel._TxtRace),
                            Stack(Vec2(kStateWidth, kStateHeight), join, standings, finished)))
                    .Width(kPanelWidth)
                    .Bind(panel._ObBar));
}

}  // namespace

Element DuckRaceMiniPanel() { return Widget<DR_Mini_Popup>("DR_Mini_Popup", Look); }

}  // namespace boltara::DuckRace

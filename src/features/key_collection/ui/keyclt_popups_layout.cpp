/*
 * Lays out the four Key Collection popups, the row of the reward track and the step bar that the
 * start and main popups share. The layouts hold no step data: they create the elements and bind
 * them to fields of the popup, cell or bar, and the numbers and rewards arrive through those
 * fields. Looks that exclude each other, such as the badges of three tones, are all built on the
 * same spot and bound separately, so that a change of state switches nodes on and off instead of
 * building anew.
 */
#include "engine/text/text.h"
#include "features/key_collection/ui/keyclt_popups.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "ui/theme/theme.h"

namespace boltara::KeyCollection {
namespace {

constexpr const char* kTitle = "Key Collection";
constexpr Tone kFrame = Tone::Purple;
constexpr float kTrackWidth = 740;
// Whole rows, so that the track rests on whole rows at both its ends, wherever it jumps.
constexpr int kRowsInView = 5;
constexpr float kTrackHeight = kRowsInView * KeyCLT_Popup_Main::kCellHeight;
// Shared by the connecting line and the three badges of a cell, so that the line stays centred
// behind them.
constexpr float kBadgeX = 92;
constexpr Vec2 kCardSize{560, 190};

// The pill is given the function and not its result, so the event is looked up when the pill asks
// for it.
Element Timer() { return LiveEventTimerPill(&LiveEventOf<IKeyCLTService>); }

// A number on a round plate, in the tone of the step's state.
Element StepBadge(KeyCLTItem& cell, Tone tone, float side) {
  // The number scales with the plate: a side of 140 gives a text size of 58.8. Each of a cell's
  // three badges binds its number to the same _TxtLevels field.
  return Stack(Vec2(side), Icon(Toned("round", tone), side),
               Number("", {.size = side * 0.42f}).Stretch({.bottom = 6}).Bind(cell._TxtLevels));
}

Element CellReward(KeyCLTItem& cell) {
  // The chest, the single reward and the grand prize lie on top of one another, each under a
  // binding of its own, because a step shows one of them.
  return Stack(Vec2(160), Icon("shop/chest", 150).Bind(cell._OBChest),
               RewardWidget(140).Bind(cell._RewardRd),
               GrandPrize(cell._RewardGrandPrize, cell._OBGrandPrize, 140));
}

Element CellCard(Tone tone) {
  return Card({.tone = tone, .padding = Padding::Sides(28, 8), .direction = kAxisX})
      .Size(kCardSize.x, kCardSize.y);
}

}  // namespace

Element KeyCLTProgressLv::Look(KeyCLTProgressLv& bar) {
  // The bar brings its own text, which is taken from it into _TxtProgress so that InitProgressBar
  // can write the count.
  Element fill = ProgressBar({.tone = Tone::Orange, .width = 520, .height = 72})
                     .Bind(bar._FillProgress, "fill")
                     .Set<Text>([&bar](Text& text) { bar._TxtProgress = text; });
  // StepReward::Show switches between the two looks inside. The button surrounds both, so it stays
  // in place when the step bar is finished, and ClickRewardInfo then ignores the tap.
  const Element end =
      Tappable(FIELD(bar._BtnRewardInfo),
               Stack(Vec2(150),
                     Stack(Vec2(150), Icon("shop/chest", 140).Bind(bar._OBChest),
                           RewardWidget(130).Bind(bar._RewardRd),
                           GrandPrize(bar._RewardGrandPrize, bar._OBGrandPrize, 130))
                         .Bind(bar._OBNFinished),
                     Icon("icon/check", 120).Bind(bar._OBFinished)));
  // The offset of -260 is half the bar's width of 520. In the box of 560 the bar thus covers 40 to
  // 560, and the key, centred at 46, overlaps its left end.
  return Row({.gap = 8},
             Stack({560, 110}, fill.At(anchor::kRight, {-260, 0}),
                   Icon("key_collection/key", 110).At(anchor::kLeft, {46, 0})),
             end);
}

void KeyCLT_Popup_Start::Build(KeyCLT_Popup_Start& popup) {
  popup.recyclePopup = false;
  Dialog(
      popup, {.title = kTitle, .close = ClosesPopup(), .frame = kFrame},
      Glow(Picture("key_collection/key_chest", {.height = 360}).Bob()),
      Body("", {.size = 46}).Bind(popup._TxtDes),
      Widget<KeyCLTProgressLv>("ProgressBarLv", KeyCLTProgressLv::Look).Bind(popup._ProgressBarLv),
      Timer(), Button(FIELD(popup._BtnContinue), "Continue"),
      Button(FIELD(popup._BtnPlay), "Play"));
}

// The widths have to fit together: the largest badge, 140 wide and centred at 92, ends at 162, and
// the card, 560 wide and 8 short of the right edge of 740, starts at 172.
Element KeyCLTItem::Look(KeyCLTItem& cell) {
  // The line is as tall as the cell but shifted by half of it, so it runs from the middle of this
  // row to the middle of the next one, and the pieces of successive rows join.
  return Stack(
      {kTrackWidth, KeyCLT_Popup_Main::kCellHeight},
      Rounded(palette::kSand, 12)
          .Size(26, KeyCLT_Popup_Main::kCellHeight)
          .At(anchor::kLeft, {kBadgeX, -KeyCLT_Popup_Main::kCellHeight / 2})
          .Bind(cell._OBProcessBar),
      StepBadge(cell, Tone::Grey, 110).At(anchor::kLeft, {kBadgeX, 0}).Bind(cell._IWTNPassLevel),
      StepBadge(cell, Tone::Orange, 140).At(anchor::kLeft, {kBadgeX, 0}).Bind(cell._IMForcusLevel),
      StepBadge(cell, Tone::Green, 110).At(anchor::kLeft, {kBadgeX, 0}).Bind(cell._IWTPassLevel),
      Stack(kCardSize, CellCard(Tone::Cream).Bind(cell._OBCardNForcus),
            CellCard(Tone::Orange).Bind(cell._OBCardForcus),
            CellReward(cell).At(anchor::kLeft, {110, 4}),
            Icon("icon/lock", 96).At(anchor::kRight, {-170, 0}).Bind(cell._OBLock),
            Icon("icon/check", 110).At(anchor::kCenter, {0, 0}).Bind(cell._OBFinished),
            IconButton(FIELD(cell._BtnInfo), "icon/info", {.size = 104, .round = true})
                .At(anchor::kRight, {-70, 0}))
          .At(anchor::kRight, {-kCardSize.x / 2 - 8, 0}));
}

// The rows are not created here. The track is an element of fixed size that carries a
// RecyclingList, reached through scroller.
void KeyCLT_Popup_Main::Build(KeyCLT_Popup_Main& popup) {
  popup.recyclePopup = false;
  Dialog(
      popup, {.title = kTitle, .close = ClosesPopup(), .frame = kFrame, .gap = 24},
      Row({.gap = 24}, Timer(),
          IconButton(FIELD(popup._BtnInfo), "icon/info", {.size = 104, .round = true})),
      Widget<KeyCLTProgressLv>("ProgressBarLv", KeyCLTProgressLv::Look).Bind(popup._ProgressBarLv),
      Well({.padding = Padding::All(10)}, Element("Track")
                                              .Size(kTrackWidth, kTrackHeight)
                                              .With<RecyclingList>()
                                              .Bind(popup.scroller)));
}

// The dialog is given no close button, which leaves Claim as its one button. The grid gets
// kMostRewards widgets whatever was won, all bound to _RewardRd.
void KeyCLT_Popup_End::Build(KeyCLT_Popup_End& popup) {
  popup.recyclePopup = false;
  Dialog(popup, {.title = kTitle, .frame = kFrame},
         Glow(Picture("key_collection/key_chest", {.height = 300})),
         Body("The Key Collection is over! Here is what you won:"),
         Grid({.columns = 3, .cell = Vec2(170)},
              Repeat(kMostRewards, [&](int) { return RewardWidget(160).Bind(popup._RewardRd); }))
             .Bind(popup._GridRws),
         Button(FIELD(popup._BtnContinue), "Claim"));
}

void KeyCLT_Popup_Info::Build(KeyCLT_Popup_Info& popup) {
  popup.recyclePopup = false;
  // The icon has a fixed size and the text takes the rest of the row, so the texts of all three
  // lines start at the same x.
  const auto line = [](Sprite icon, std::string text) {
    return Row({.gap = 28}, Icon(std::move(icon), 130),
               Body(std::move(text), {.align = TextAlign::Left}).FillWidth())
        .FillWidth();
  };
  Dialog(popup, {.title = "How to play", .close = ClosesPopup(), .frame = kFrame},
         Panel({.gap = 32, .padding = Padding::All(36)},
               line("key_collection/key", "Take the screws that carry keys."),
               line("icon/trophy", "Win the level to keep its keys."),
               line("key_collection/key_chest", "Fill the steps to open their rewards."))
             .FillWidth(),
         Button(ClosesPopup("btnOk"), "Got it!"));
}

}  // namespace boltara::KeyCollection

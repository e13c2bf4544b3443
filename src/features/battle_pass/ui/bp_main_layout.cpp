/*
 * Builds the element trees of the main pass popup: the dialog, the recycled rows of its track and
 * the overlay that shows coins going to the bank. Build stores the look in the popup, and the cell
 * builders read it later, when GetCellView takes a cell from the list. Bind and the node callbacks
 * fill the fields of the popup, its bars and its cells, through which the popup's code then drives
 * them. Row heights come from the constants that GetCellViewSize also returns, so a row's drawn
 * and scrolled heights agree.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_clip.h"
#include "engine/clip/clip_player.h"
#include "engine/text/text.h"
#include "features/battle_pass/ui/bp_look.h"
#include "features/battle_pass/ui/bp_popup_main.h"
#include "features/battle_pass/ui/bp_prize.h"
#include "features/battle_pass/ui/bp_track.h"
#include "features/battle_pass/ui/bp_widgets.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_progress_bar_tmp.h"

namespace boltara::BattlePass {
namespace {

constexpr float kTrackWidth = 784;
constexpr float kTrackHeight = 1180;
constexpr float kPrizeX = 250;
constexpr float kBadgeSide = 128;
constexpr float kBarWidth = 44;
constexpr float kFillWidth = 26;
constexpr Padding kListPadding{0, 0, 0, 24};
constexpr float kLevelBarWidth = 520;
// The header's ribbons, their tails and the ticket on the premium one's inner end all stand inside
// the track, which cuts off whatever passes its edges.
constexpr float kRibbonWidth = 290, kRibbonHeight = 100;
// 392 - 145 - 4 = 243, so the ribbon's outer edge ends at 388, four units short of the track's
// edge at 392. The negated value mirrors the free ribbon on the left.
constexpr float kRibbonX = kTrackWidth / 2 - kRibbonWidth / 2 - 4;
constexpr float kHeaderTicketSide = 100;
// 243 - 145 - 10 = 88: the ticket's centre lies ten units inward of the ribbon's inner edge at 98,
// so a 100-wide ticket overlaps that edge.
constexpr Vec2 kHeaderTicket{kRibbonX - kRibbonWidth / 2 - 10, 20};

Element StepBadge(Tone tone) { return Icon(Toned("round", tone), kBadgeSide); }

// Serves both kinds of step cell, the first one through its base type; `first` changes nothing but
// the premium prize's look. The grey and the reached badge share one spot under the number and are
// bound to separate fields.
Element StepLook(BPScrollItem_Milestone& cell, bool first, const SeasonLook& look) {
  const Element badge = Stack(Vec2(kBadgeSide), StepBadge(Tone::Grey).Bind(cell._Lock),
                              StepBadge(look.reached).Bind(cell._Unlock),
                              Number("", {.size = 56}).Stretch({.bottom = 6}).Bind(cell._TxtLevel))
                            .Bind(cell._Milestone);
  return Stack({kTrackWidth, BP_Popup_Main::kStepHeight},
               PrizeLook(false, cell._FreePrize).At(anchor::kCenter, {-kPrizeX, 0}),
               Element(badge).At(anchor::kCenter, {0, 0}),
               (first ? PrizeFirstLook(cell._PremiumPrize, look.premium)
                      : PrizeLook(true, cell._PremiumPrize, look.premium))
                   .At(anchor::kCenter, {kPrizeX, 0}));
}

Element HeaderLook(const SeasonLook& look) {
  return Stack({kTrackWidth, BP_Popup_Main::kHeaderHeight},
               Ribbon("Free", Tone::Blue, kRibbonHeight)
                   .Width(kRibbonWidth)
                   .At(anchor::kCenter, {-kRibbonX, 0}),
               Ribbon("Premium", look.premium, kRibbonHeight)
                   .Width(kRibbonWidth)
                   .At(anchor::kCenter, {kRibbonX, 0}),
               Icon(look.ticket, kHeaderTicketSide).Rotate(-12).At(anchor::kCenter, kHeaderTicket));
}

Element BankBar(Ref<UIProgressBarTMP>& field) { return CountingBar(480, Tone::Orange).Bind(field); }

Element BankLook(BPScrollItem_BonusBank& cell) {
  const Element lock = Widget<BPUILockState>("_Lock", [](BPUILockState& state) {
    return Stack(Vec2(110), Icon("icon/lock", 110)).Do([&state](Node& node) {
      // The unlock clip shakes the icon until 0.3 s, swells it to 1.4 at 0.4 s and shrinks it to
      // nothing at 0.6 s. The lock clip's single key at scale 1 brings back an icon that the
      // unlock clip left at 0.
      state.m_AnimLock = node.Add<ClipPlayer>()
                             .Add(Clip(BPUILockState::ALock).Scale("icon", {{0, 1}}))
                             .Add(Clip(BPUILockState::AUnlock)
                                      .Turn("icon", {{0, 0}, {0.1f, 16}, {0.2f, -16}, {0.3f, 0}})
                                      .Scale("icon", {{0.25f, 1}, {0.4f, 1.4f}, {0.6f, 0}}));
    });
  });
  // The column with the bar and the column with the tick are both built up front and bound, the
  // tick hidden, so the cell can change state without building anything.
  const Element card =
      Card({.tone = Tone::Orange, .gap = 14, .padding = Padding::All(26)},
           Heading("Bonus Bank", {.size = 56}), Picture("shop/treasure", {.height = 220}).Bob(),
           Column({.gap = 10}, BankBar(cell._PBTBonusBank),
                  Caption("Reach step 30 to fill the bank with coins!", {.size = 34})
                      .Bind(cell._NCollect),
                  Label("Every step fills it with 50 coins!", {.size = 36}).Bind(cell._Collecting))
               .Bind(cell._NClaim),
           Column({.gap = 8}, Icon("icon/check", 110), Label("Collected!", {.size = 44}))
               .Hidden()
               .Bind(cell._Claimed))
          .Size(620, 500);
  return Stack({kTrackWidth, BP_Popup_Main::kBankHeight},
               Tappable(FIELD(cell._BtnBonusBank), card).At(anchor::kCenter, {0, 0}),
               Element(lock).At(anchor::kCenter, {260, 190}).Bind(cell._Lock));
}

Element LevelBar(BPProgressLevel& bar, const SeasonLook& look) {
  const Element badge =
      Stack(Vec2(150), Icon(look.key, 140).Bind(bar._MlsLevel),
            Icon("icon/coin", 130).Hidden().Bind(bar._MlsCoin),
            Stack(Vec2(76), Icon(Toned("round", look.premium), 76),
                  Number("", {.size = 42}).Stretch({.bottom = 4}).Bind(bar._TxtLevel))
                .At(anchor::kBottomRight, {-30, 30}))
          .Bind(bar._AnimLv);
  // The insets leave 506 by 56 units of the 520 by 72 plate for the fill; the deeper bottom one
  // keeps the plate's lower rim in view.
  const Element fill = Element("fill")
                           .Stretch({.left = 7, .right = 7, .top = 7, .bottom = 9})
                           .Do([&bar](Node& node) {
                             auto& image =
                                 node.Add<SlicedFilledImage>(Toned("progress_fill", Tone::Orange));
                             // The fill is decoration and must not take touches.
                             image.raycastTarget = false;
                             bar._ImgFill = image;
                           });
  return Row({.gap = 16}, Tappable(FIELD(bar._BtnInfo), badge),
             Plate("ui/progress_track")
                 .Size(kLevelBarWidth, 72)
                 .Add(fill, Label("", {.size = 42}).Stretch({.bottom = 4}).Bind(bar._TxtAmount)));
}

// The bar of the whole track, behind the rows, from above them down to the bank.
Element TrackBar(BPProgressMilestone& bar) {
  // Distance from the bar's top to the middle of step 0's row. The bar starts distanceBase above
  // the rows, so that part, the list's top padding and the header come before half a step. A
  // change to what stands above step 0 has to be made here too.
  bar._BaseValue = BP_Popup_Main::distanceBase + kListPadding.top + BP_Popup_Main::kHeaderHeight +
                   BP_Popup_Main::kStepHeight / 2;
  // One row's height, the distance from one step's middle to the next.
  bar._BonusValue = BP_Popup_Main::kStepHeight;
  return Rounded(palette::kInk.WithAlpha(0.35f), kBarWidth / 2)
      .With<RectClip>()
      .Add(Rounded(palette::kGold, kFillWidth / 2).Name("fill").Bind(bar._Fill))
      .Finally([&bar](Node& node) {
        // Anchor and pivot both sit at the top, so a growing height extends the bar downwards. It
        // stays 0 until SetProgressBar gets the real one, which is known after the list has
        // loaded.
        node.UiRect().SetAnchor(anchor::kTop).SetPivot(anchor::kTop).SetSize({kBarWidth, 0});
        bar._Fill->UiRect().SetAnchor(anchor::kTop).SetPivot(anchor::kTop).SetSize({kFillWidth, 0});
        // (44 - 26) / 2 = 9 units down, the same margin that the fill has on its left and right.
        bar._Fill->UiRect().SetAnchoredPosition({0, -(kBarWidth - kFillWidth) / 2});
      });
}

// One CanvasGroup covers both pictures, so a single alpha fades the bank and the reward together.
Element SaveBankLook(BPBonusBankSave& save) {
  return Stack({520, 420}, Picture("shop/treasure", {.height = 300}).Bind(save._Bank),
               RewardWidget(180).Bind(save._RewardRd))
      .With<CanvasGroup>()
      .Bind(save._CVGBank);
}

// Defers the work: the returned builder copies the callable and creates the widget when it is
// applied to a node. A SeasonLook captured by reference inside that callable must therefore
// outlive the builder, as the constants behind SeasonLook::Of do.
template <class Cell, class Look>
NodeBuilder CellBuilder(Look look) {
  return [look](Node& node) { Widget<Cell>("Cell", look).ApplyTo(node); };
}

}  // namespace

NodeBuilder HeaderCell(const SeasonLook& look) {
  return CellBuilder<BPScrollItem_Header>(
      [&look](BPScrollItem_Header&) { return HeaderLook(look); });
}
NodeBuilder StepCell(bool first, const SeasonLook& look) {
  // The first step needs its own cell class, which GetCellView asks for by type and under its own
  // key.
  if (first) {
    return CellBuilder<BPScrollItem_MilestoneFirst>(
        [&look](BPScrollItem_MilestoneFirst& cell) { return StepLook(cell, true, look); });
  }
  return CellBuilder<BPScrollItem_Milestone>(
      [&look](BPScrollItem_Milestone& cell) { return StepLook(cell, false, look); });
}
// The bank looks the same in both seasons; the parameter keeps its signature in line with the
// other cell builders.
NodeBuilder BankCell(const SeasonLook&) { return CellBuilder<BPScrollItem_BonusBank>(BankLook); }

void BP_Popup_Main::Build(BP_Popup_Main& popup, const SeasonLook& look) {
  popup.recyclePopup = false;
  // GetCellView dereferences this pointer whenever it takes a cell, so it must be set before the
  // list loads and the look must outlive the popup.
  popup._look = &look;
  const Element list = Element("Track")
                           .Size(kTrackWidth, kTrackHeight)
                           .With<RecyclingList>()
                           .Bind(popup.scroller)
                           .Finally([&popup](Node& node) {
                             node.Get<RecyclingList>()->padding = kListPadding;
                             Node& bar =
                                 Mount(node, Widget<BPProgressMilestone>("TrackBar", TrackBar));
                             popup._ProgressMLS = *bar.Get<BPProgressMilestone>();
                             // The bar is mounted inside the list's node and moved to the front of
                             // its children, which puts it behind the rows.
                             bar.SetAsFirstSibling();
                           });
  Dialog(popup,
         {.title = look.name,
          .close = ClosesPopup(),
          .frame = look.mainFrame,
          .ribbon = look.mainRibbon,
          // The track takes the whole height of a short screen: no crest over it.
          .gap = 20},
         Row({.gap = 24}, PassTimer(),
             IconButton(FIELD(popup._BtnInfo), "icon/info", {.size = 108, .round = true})),
         Widget<BPProgressLevel>("ProgressLevel",
                                 [&look](BPProgressLevel& bar) { return LevelBar(bar, look); })
             .Bind(popup._ProgressLv),
         Well({.padding = Padding::All(8)}, list),
         Stack({kTrackWidth, 140},
               Button(FIELD(popup._BtnActivate), "Get Premium",
                      {.tone = look.premium, .width = 520, .height = 140, .icon = look.ticket})
                   .Bind(popup._OBActivate),
               Row({.gap = 16}, Icon(look.ticket, 110), Heading("Premium Active!", {.size = 52}))
                   .Hidden()
                   .Bind(popup._OBActivated)),
         Widget<BPBonusBankSave>("SaveBank", SaveBankLook)
             .At(anchor::kCenter, {0, 0})
             .Hidden()
             .Bind(popup._SaveBank));
}

}  // namespace boltara::BattlePass

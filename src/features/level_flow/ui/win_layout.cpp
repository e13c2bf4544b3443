
/*
 * Builds the win popup and the plain level-complete dialog, and rearranges the win popup around
 * the events' panels. BuildWin stacks the journey, the celebration and the two forms of reward in
 * one column that shrinks to its parent, and binds the nodes that PopupWin drives later.
 * ArrangeWin then changes that same tree in place, finding parts of it by position and by name, so
 * the structure built here and the lookups there must change together. Celebration also queues the
 * entry animation, which waits for PopupWin to fill in the title and play it.
 */
#include "contracts/slot_names.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/text/text.h"
#include "engine/text/typewriter.h"
#include "features/coins/ui/coin_counter.h"
#include "features/level_flow/ui/coin_bar.h"
#include "features/level_flow/ui/popup_win.h"
#include "framework/slots/slots.h"
#include "ui/theme/particles.h"
#include "ui/theme/shrink_to_parent.h"
#include "ui/theme/theme.h"
#include "ui/transitions/feedback_steps.h"
#include "ui/widgets/curved_text.h"
#include "ui/widgets/level_progress_bar.h"
#include "ui/widgets/text_style_change.h"

namespace boltara {

namespace {

// Five zones of 160 make 800; the well and the journey's panel both add 40 to that, so their edges
// line up at 840, within the 900 of the claim area.
constexpr float kZoneWidth = 160;
constexpr Tone kZoneTones[] = {Tone::Blue, Tone::Purple, Tone::Orange, Tone::Purple, Tone::Blue};
constexpr int kZones = std::size(kZoneTones);
constexpr float kWellHeight = 166;
constexpr float kArrowSide = 104;
// From the middle of the coins' row down to the middle of its arrow.
constexpr float kArrowDrop = 100;
constexpr float kAdClaimHeight = 190;
constexpr float kClaimHeight = 140;
constexpr float kClaimButtonsGap = 36;
constexpr Vec2 kClaimArea{900, 620};
constexpr float kCelebrationSide = 900;
constexpr float kScreenGap = 44;
// What the screen keeps clear at its edges, and below the events' panels.
constexpr Vec2 kScreenMargin{16, 24};
constexpr float kEventsFoot = PopupWin::kEventsFoot;

// Beside the events' panels the celebration and the coins keep the size they have without them,
// and close up instead: the coins' row is slimmer and comes up to the foot of the title's box; the
// claims come up under the arrow; and the celebration rises between the screen's top corners, where
// its middle star stands beside the coin counter and the side stars, lower, pass under it.
constexpr float kTightScreenGap = 0;
constexpr Vec2 kTightScreenMargin{16, 8};
constexpr float kTightWellHeight = 140;
constexpr float kTightClaimButtonsGap = 8;
// The least height at which the claims clear the arrow: 70 to the middle of the row, 100 down to
// the arrow's middle, 52 to its tip, then 190 + 8 + 140 for the buttons, 560 in all against the
// usual 620. A change to any of these sizes carries through by itself.
constexpr float kTightClaimHeight = kTightWellHeight / 2 + kArrowDrop + kArrowSide / 2 +
                                    kAdClaimHeight + kTightClaimButtonsGap + kClaimHeight;
constexpr float kCelebrationHeadroom = 91;

Element Confetti() {
  return ConfettiRain("Confetti",
                      {palette::kGold, palette::Bright(Tone::Red), palette::Bright(Tone::Green),
                       palette::Bright(Tone::Blue), Rgba::Hex(0xff9ccb), palette::kWhite},
                      {1100, 300}, 6)
      .At(anchor::kTop, {0, -100});
}

// The trophy pops, the title types itself, and the stars come one by one.
Element Celebration(PopupWin& popup) {
  // Each star starts at scale 0, so it stays unseen until its step in the player pops it.
  const auto star = [](const char* name, float size, Vec2 place, float tilt) {
    return Icon("icon/star", size).Name(name).At(anchor::kCenter, place).Rotate(tilt).Scale(0);
  };
  return Stack({kCelebrationSide, kCelebrationSide},
               Glow(Icon("icon/trophy", 440).Bob(), {.size = 1000})
                   .Name("trophy")
                   .At(anchor::kCenter, {0, -40}),
               star("left", 180, {-240, 270}, 16), star("middle", 230, {0, 330}, 0),
               star("right", 180, {240, 270}, -16),
               Title("", {.size = 124, .color = palette::kGold})
                   .Name("title")
                   .Size(900, 160)
                   .With<Typewriter>()
                   .Finally([](Node& node) {
                     auto& wave = node.Add<CurveText>();
                     wave.CurveScale = 1.4f;
                     wave.DoWarpText();
                   })
                   .At(anchor::kBottom, {0, 80}))
      .Finally([&popup](Node& node) {
        // The steps are added in the order in which the celebration unfolds: trophy, title, then
        // the stars from left to right. The names looked up here must match those given to the
        // children above.
        FeedbackPlayer& player = node.Add<FeedbackPlayer>();
        const auto pop = [&](const char* name) {
          player.AddStep<ScaleTweenFeedback>(node.Find(name)).ease = Ease::OutBack;
        };
        pop("trophy");
        // The text is empty for now; PopupWin sets it from the configuration before it plays the
        // steps.
        popup.titleFeedback =
            player.AddStep<TextAppearFeedback>(*node.Find("title")->Get<Typewriter>(), "");
        for (const char* name : {"left", "middle", "right"}) pop(name);
        popup.enterFeedback = player;
      });
}

// The element takes the smaller size, 140, which is that of a stop other than the current one; the
// stop itself holds both sizes.
Element JourneyStop(LevelProgressNode& stop) {
  stop.currentNodeSize = 176;
  stop.notCurrentNodeSize = 140;
  return Element()
      .Size(stop.notCurrentNodeSize)
      .Add(Plate("ui/square_cream").Stretch().Bind(stop.containerCurrent),
           Icon({}, 0)
               .Stretch({.left = 10, .right = 10, .top = 6, .bottom = 14})
               .Bind(stop.imgLevelIcon));
}

// The models of this level and its neighbours.
Element Journey(LevelProgressBar& bar) {
  // Five stops of one zone's width each fill the same 800 as the coin bar's zones.
  constexpr int kStops = 5;
  const auto stop = [&bar](int) {
    return Stack({kZoneWidth, 0}, Widget<LevelProgressNode>("Stop", JourneyStop).Bind(bar.nodes));
  };
  return Rounded(Rgba::Hex(0x4a24a4), 48)
      .Size(kZones * kZoneWidth + 40, 156)
      .Add(Row({.gap = 0}, Repeat(kStops, stop)).At(anchor::kCenter));
}

Element Zone(CoinBar& bar, int index) {
  // Zones are laid out from the middle of the well. Index 0 spans -400 to -240 and index 2 spans
  // -80 to 80. The division must be in floats: with whole numbers 5 / 2 gives 2, and the row would
  // shift by half a zone.
  const float left = (index - kZones / 2.0f) * kZoneWidth;
  return Plate(Toned("square", kZoneTones[index]), 0.8f)
      .Size(kZoneWidth, 130)
      .At(anchor::kCenter, {left + kZoneWidth / 2, 0})
      .Add(Heading("")
               .Size(kZoneWidth - 30, 90)
               .At(anchor::kCenter, {0, 6})
               .With<CoinBarMultiplier>(Vec2(left, left + kZoneWidth))
               .With<TextStyleChange>()
               .Set<TextStyleChange>([](TextStyleChange& look) {
                 look.m_Lable = Text::Beside(look);
                 // Both states share one material, so only the colour sets a chosen multiplier
                 // apart: dimmed to 0.8 by default, full white as the target.
                 look.m_TextMatDefault = look.m_TextMatTarget = look.m_Lable->material;
                 look.m_TextColorDefault = {0.8f, 0.8f, 0.8f, 0.8f};
                 look.m_TextColorTarget = {1, 1, 1, 1};
               })
               .Bind(bar.multipliers));
}

// A word, a coin and an amount on a button.
Element ClaimButton(const ButtonId& id, Ref<Text>& amount, Tone tone, float height, Sprite icon) {
  // Everything on the button scales with its height, so one function serves both sizes. A height
  // of 190 gives letters of 72.2 and a width of 684; 140 gives 53.2 and 504. An empty sprite
  // leaves the first icon out of the row.
  const float letters = height * 0.38f;
  const TextOptions lettering{.size = letters, .outline = palette::Dark(tone)};
  return Tappable(id, Plate(Toned("button", tone), height / 168))
      .Size(height * 3.6f, height)
      .Add(Row({.gap = 16}, OnlyIf(!icon.IsEmpty(), Icon(icon, letters * 1.4f)),
               Heading("Claim", lettering), Icon("icon/coin", letters * 1.25f),
               Heading("", lettering).Bind(amount))
               .At(anchor::kCenter, {0, height * 0.05f}));
}

// ArrangeWin finds the well by its name and reaches the buttons' column through groupBtns. The
// well hangs from the top and the buttons stand on the bottom, so a change of the bar's height
// alone moves them closer or apart.
Element CoinBarLayout(CoinBar& bar) {
  return Stack(
      kClaimArea,
      Plate("ui/well_dark")
          .Name("Well")
          .Size(kZones * kZoneWidth + 40, kWellHeight)
          .Dock(anchor::kTop)
          .Add(Repeat(kZones, [&bar](int index) { return Zone(bar, index); }),
               Icon("icon/arrow_gold", kArrowSide)
                   .Rotate(90)
                   .At(anchor::kCenter, {0, -kArrowDrop})
                   .Bind(bar.coinArrow)),
      Column({.gap = kClaimButtonsGap},
             Gleaming(ClaimButton(FIELD(bar.adButton), bar.txtClaimRewardAds, Tone::Blue,
                                  kAdClaimHeight, "icon/ad"))
                 .Pulse(0.03f),
             ClaimButton(FIELD(bar.claimButton), bar.txtClaimReward, Tone::Green, kClaimHeight, {}))
          .Dock(anchor::kBottom)
          .Bind(bar.groupBtns));
}

// Takes the same 900 by 620 as the coin bar is built with. PopupWin shows one of the two and hides
// the other.
Element PlainReward(PopupWin& popup) {
  return Stack(
      kClaimArea,
      Row({.gap = 20}, Icon("icon/coin", 170), Title("", {.size = 130}).Bind(popup.txtClaimReward))
          .Dock(anchor::kTop, {0, 50}),
      Gleaming(Button(FIELD(popup.btnContinue), "Continue", {.width = 620, .height = 190}))
          .Pulse(0.03f)
          .Dock(anchor::kBottom, {0, 120}));
}

}  // namespace

// The events' panels have a room of their own at the foot of the screen, at their full size; what
// is above them shrinks to fit the rest.
void BuildWin(PopupWin& popup, const Element& above, const Element& below) {
  // This column must stay the first child of fitArea, since ArrangeWin and PopupWin take it from
  // there without a name.
  const Element screen = Column({.gap = kScreenGap}, Column({}).Add(above).Bind(popup.groupAbove),
                                Element("CelebrationRoom")
                                    .Size(kCelebrationSide, kCelebrationSide)
                                    .Add(Celebration(popup).At(anchor::kCenter)),
                                Widget<CoinBar>("CoinBar", CoinBarLayout).Bind(popup.coinBar),
                                PlainReward(popup).Bind(popup.continueContainer), Spacer(0));
  const Element events =
      Column({}).Add(below).Dock(anchor::kBottom, {0, kEventsFoot}).Bind(popup.groupEvents);
  Showcase(popup, Overlay(Confetti(),
                          SafeRoot(Overlay(Element(screen).With<ShrinkToParent>(kScreenMargin))
                                       .Stretch({.top = kCornerCoinCounterRoom})
                                       .Bind(popup.fitArea),
                                   events),
                          CornerCoinCounter()));
}

// Sets every value that differs between arrangements on each call, so PopupWin can try them one
// after another without resetting anything. It does not rebuild the layout; the caller does that
// before measuring.
void ArrangeWin(PopupWin& popup, float panels, WinArrangement arrangement) {
  const bool tight = arrangement == WinArrangement::Tight;
  popup.groupAbove->SetActive(arrangement == WinArrangement::Roomy);
  Node& screen = *popup.fitArea->Children().front();
  screen.Get<LinearLayout>()->spacing = tight ? kTightScreenGap : kScreenGap;
  screen.Get<ShrinkToParent>()->margin = tight ? kTightScreenMargin : kScreenMargin;
  Node& coins = popup.coinBar->GetNode();
  coins.UiRect().SetHeight(tight ? kTightClaimHeight : kClaimArea.y);
  coins.Find("Well")->UiRect().SetHeight(tight ? kTightWellHeight : kWellHeight);
  popup.coinBar->groupBtns->Get<LinearLayout>()->spacing =
      tight ? kTightClaimButtonsGap : kClaimButtonsGap;
  // The area ends above the panels and their foot: panels 300 high raise its lower edge by 324.
  // With none, the foot is dropped as well and the edge stays at 0.
  popup.fitArea->UiRect().SetOffsets({0, panels > 0 ? panels + kEventsFoot : 0},
                                     {0, -(tight ? kCelebrationHeadroom : kCornerCoinCounterRoom)});
}

void BuildWin(PopupWin& popup) {
  // The panels come from whatever fills the slot, so their height is known only after a layout,
  // when PopupWin measures it.
  BuildWin(popup, Widget<LevelProgressBar>("Journey", Journey),
           Column({}).Do([](Node& node) { Slots::Fill(kLevelEndEventsSlot, node); }));
}

void BuildLevelComplete(PopupLevelComplete& popup) {
  Dialog(popup, {.title = "Level complete"}, Glow(Icon("icon/trophy", 340).Bob()),
         Button(ClosesPopup(), "Continue", {.width = 480}));
}

}  // namespace boltara

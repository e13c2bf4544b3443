/*
 * Lays out the event's popup: a dialog with the description, the stage, the milestone bar and the
 * row of buttons, and over it a hidden panel where a pinata is smashed. Each widget's builder
 * binds the nodes it creates to the fields of its component, and the popup reaches the widgets
 * through its own fields. Nothing here reads the event's state; parts that depend on it start
 * hidden or empty and are set by the components. The bar's pinatas and its fill share one table of
 * amounts, which keeps them in line.
 */
#include <string>

#include "engine/canvas/image.h"
#include "engine/clip/clip_player.h"
#include "engine/render/ui_particles.h"
#include "engine/text/text.h"
#include "engine/text/typewriter.h"
#include "engine/tween/node_tweens.h"
#include "features/pinata_party/ui/pinata_character.h"
#include "features/pinata_party/ui/pp_break_ui.h"
#include "features/pinata_party/ui/pp_popup_main.h"
#include "features/pinata_party/ui/pp_progress.h"
#include "features/rewards/ui/game_reward_item.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/theme/theme.h"

namespace boltara::PinataParty {
namespace {

constexpr float kWidth = 940;
constexpr float kInner = kWidth - kDialogMargins;
constexpr Vec2 kStageSize{kInner - 56, 540};
constexpr float kBarWidth = 560;
constexpr float kBarHeight = 44;
// The bar runs from 150 to 710 across its area, which puts the pinatas at 290, 430, 570 and 710.
// They are 118 wide and 140 apart, so 22 stays free between neighbours.
constexpr float kBarLeft = 150;
constexpr float kBarAreaHeight = 210;
constexpr float kPinataSide = 118;
constexpr float kCandySide = 120;
constexpr float kButtonWidth = 440;
// The bar's pinatas stand this far along it: the fill at each milestone.
constexpr float kAmounts[kPinataSlots] = {0.25f, 0.5f, 0.75f, 1};
constexpr int kPinatas = kPinataSlots;
constexpr Rgba kPartyTop = Rgba::Hex(0xffb8dc);
constexpr Rgba kPartyBottom = Rgba::Hex(0xfff0b8);
constexpr Rgba kBackdrop = Rgba::Hex(0x1a1038, 0.9f);
constexpr float kShowSeconds = 0.3f;
// The smashed pinata hangs below the counters, and its body is the target.
constexpr float kBreakScale = 1.5f;
constexpr float kBreakTop = 250;
// The middle of the pinata's body, 250 + 250 * 1.5 = 625 below the top. The touch area and the
// confetti both hang here, so they follow a change of the scale or of the top.
constexpr float kBreakBody = kBreakTop + 250 * kBreakScale;

// The countdown pill and the finished tag share one place. PinataPartyTimer shows one and hides
// the other each time it is enabled.
Element Timer(PinataPartyTimer& timer) {
  return Stack(Vec2(300, 80), TimerPill("").Bind(timer._Timer).Bind(timer._TxtTimer),
               Tag("Finished!", Tone::Red, 64).Hidden().Bind(timer._TxtFinished));
}

Element Bunting() {
  return Picture("pinata_party/bunting", {.width = kStageSize.x}).Dock(anchor::kTop, {0, 6});
}

// The stage's pinata gets its skin from the popup on every opening, through _PinataSkin. The
// gradient and the bunting come first, so they lie behind the pinata and the timer.
Element Stage(PinataParty_Popup_Main& popup) {
  return Stack(
      kStageSize, Gradient(kPartyTop, kPartyBottom).Stretch(), Bunting(),
      PinataCharacter(0.95f).At(anchor::kTop, {0, -80}).With<PinataSkin>().Bind(popup._PinataSkin),
      Widget<PinataPartyTimer>("Timer", Timer).Dock(anchor::kTopLeft, {16, 96}));
}

// One pinata of the bar. The glow is 300 wide in a stack of 118, so it reaches out past the icon
// on all sides without widening the item. It stays hidden until InitPinata or OnForcus turns it
// on.
Element Item(int index) {
  return Widget<PinataParty_Item>("Pinata", [index](PinataParty_Item& item) {
    return Stack(Vec2(kPinataSide), Glow(Element(), {.size = 300}).Hidden().Bind(item._Vfx),
                 Tappable(FIELD(item._BtnPinata), Icon(PinataIcon(index), kPinataSide)
                                                      .With<GreyscaleImage>()
                                                      .Bind(item._GreyscaleImages)));
  });
}

Element Bar(PinataParty_Popup_Main& popup) {
  return Widget<PinataParty_Progress>(
             "_PinataProgress",
             [](PinataParty_Progress& bar) {
               // The fill and the pinatas' places must come from the same amounts, or the bar
               // would stop beside a pinata instead of at it. The amounts have to rise, since each
               // step fills from the one before, and there must be one for each slot: a slot
               // without a value would get 0 and put its pinata at the bar's start.
               bar._Amounts.assign(std::begin(kAmounts), std::end(kAmounts));
               Elements pinatas;
               for (int i = 0; i < kPinatas; ++i) {
                 // Binding in loop order makes _Items[i] the pinata of milestone i, which
                 // LoadProgress and the calls by index rely on.
                 pinatas.push_back(Item(i)
                                       .At(anchor::kBottomLeft,
                                           {kBarLeft + kBarWidth * kAmounts[i], kBarHeight + 64})
                                       .Bind(bar._Items));
               }
               // The pinatas are added after the bar, so they stand in front of it. The candy
               // spans 10 to 130, which leaves 20 before the bar begins at 150.
               return Stack(
                   Vec2(kInner, kBarAreaHeight),
                   ProgressBar({.tone = Tone::Orange, .width = kBarWidth, .height = kBarHeight})
                       .At(anchor::kBottomLeft, {kBarLeft + kBarWidth / 2, 40})
                       .With<GreyscaleImage>()
                       .Bind(bar._GreyscaleImages)
                       .Bind(bar._SlicedFilled, "fill"),
                   pinatas,
                   Tappable(FIELD(bar._BtnCandy), Icon("pinata_party/candy", kCandySide)
                                                      .With<GreyscaleImage>()
                                                      .Bind(bar._GreyscaleImages))
                       .At(anchor::kBottomLeft, {kCandySide / 2 + 10, 40}));
             })
      .Bind(popup._PinataProgress);
}

Element Confetti() {
  // With no steady rate, the 90 pieces leave in one burst when the node is switched on. BreakPanel
  // hides the node at first, so showing it is what sets the confetti off.
  const ParticleSettings settings{
      .shape = ParticleShape::Confetti,
      .burst = 90,
      .rate = 0,
      .duration = 2,
      .playOnEnable = true,
      .emitter = EmitterShape::Sphere,
      .lifetime = {1.5f, 2.5f},
      .speed = {500, 1200},
      .size = {30, 54},
      .rotation = {0, 360},
      .spin = {-360, 360},
      .gravity = 900,
      .drag = 1.4f,
      .palette = {palette::kGold, palette::Bright(Tone::Red), palette::Bright(Tone::Green),
                  palette::Bright(Tone::Blue), Rgba::Hex(0xff9ccb), palette::kWhite}};
  // The settings are copied into the callback, because the local ones are gone once this function
  // returns.
  return Element("_Vfx").Do([settings](Node& node) { AddUiParticles(node, settings); });
}

Element RewardsPanel(PinataPartyBreakUI& panel) {
  // The rewards of a smashed pinata, with their title, their grid and the Collect button. The
  // title is left empty here and the grid without items; both are filled through the component.
  return Widget<PinataParty_RewardsPanel>(
             "_RewardsPanel",
             [](PinataParty_RewardsPanel& rewards) {
               return Column(
                   {.gap = 40},
                   Ribbon("", Tone::Orange, 170).Width(820).Set<Text>([&rewards](Text& title) {
                     // The typewriter has to sit on the ribbon's own text node, so it is added
                     // once that text exists and handed to the panel from there.
                     rewards.typewriter = title.GetNode().Add<Typewriter>();
                   }),
                   Grid({.cell = Vec2(GameRewardItem::kSize), .gap = Vec2(24)})
                       .Bind(rewards.gridItem),
                   Stack(Vec2(480, 170), Gleaming(Button(FIELD(rewards.btnCollect), "Collect",
                                                         {.width = 480, .height = 170}))));
             })
      .Bind(panel._RewardsPanel);
}

Element BreakPanel(PinataParty_Popup_Main& popup) {
  return Widget<PinataPartyBreakUI>(
             "_PinataBreakUI",
             [](PinataPartyBreakUI& panel) {
               // The backdrop fills the whole screen and blocks touches to the dialog below, while
               // the rest keeps to the safe area. In the touch area a fully transparent fill spans
               // all of its 560 by 520, so only the hand is seen there.
               return Element("Panel").Stretch().Add(
                   SolidColor(kBackdrop).Stretch().BlockTouches().Do([&panel](Node& backdrop) {
                     Ref<Node> node = backdrop;
                     // On Show the backdrop stands at full size at once. A tween still running on
                     // it is stopped first, or it would go on changing the scale just set.
                     panel._ShowTweens.push_back({PinataPartyBreakUI::Show, [node] {
                                                    tween::Kill(*node);
                                                    node->SetLocalScale(1);
                                                  }});
                   }),
                   SafeRoot(Element("Stage")
                                .Stretch()
                                .Do([&panel](Node& stage) {
                                  Ref<Node> node = stage;
                                  // Only the stage grows in, from 0.6 to 1 in 0.3 seconds with a
                                  // slight overshoot. The callback keeps its own Ref to the node,
                                  // because it runs long after this builder is done.
                                  panel._ShowTweens.push_back({PinataPartyBreakUI::Show, [node] {
                                                                 tween::Scale(*node, 1,
                                                                              kShowSeconds)
                                                                     .From(0.6f)
                                                                     .SetEase(Ease::OutBack);
                                                               }});
                                })
                                .Add(PinataCharacter(kBreakScale)
                                         .At(anchor::kTop, {0, -kBreakTop})
                                         .Bind(panel._SkeletonGraphic),
                                     Tappable(FIELD(panel._BtnBreak),
                                              Stack(Vec2(560, 520),
                                                    SolidColor(Rgba::Hex(0xffffff, 0)).Stretch(),
                                                    Icon("icon/hand", 130)
                                                        .At(anchor::kBottomRight, {-40, 20})
                                                        .Pulse()))
                                         .At(anchor::kTop, {0, -kBreakBody}),
                                     Confetti()
                                         .At(anchor::kTop, {0, -kBreakBody})
                                         .Hidden()
                                         .Bind(panel._Vfx),
                                     RewardsPanel(panel).Hidden().At(anchor::kBottom, {0, 560}))));
             })
      .Bind(popup._PinataBreakUI);
}

}  // namespace

void PinataParty_Popup_Main::Build(PinataParty_Popup_Main& popup) {
  popup.recyclePopup = false;
  // All three buttons are built into the row; UpdateStateButtons decides on each opening which of
  // them show.
  Dialog(
      popup, {.title = "Pinata Party", .close = ClosesPopup(), .width = kWidth, .gap = 28},
      Body("", {.size = 40}).MinSize(kInner, 110).Bind(popup._TxtDes),
      Well({.padding = Padding::All(12)}, Stage(popup)), Bar(popup),
      Row({.gap = 40}, Button(FIELD(popup._BtnPlay), "Play", {.width = kButtonWidth}),
          Button(FIELD(popup._BtnContinue), "Continue", {.width = kButtonWidth}),
          Button(FIELD(popup._BtnClaim), "Claim", {.tone = Tone::Orange, .width = kButtonWidth})));
  // The smash panel hangs on the popup's own node and not in the dialog, so it is not held to the
  // dialog's width. It is mounted after the dialog so as to cover it.
  Mount(popup.GetNode(), BreakPanel(popup).Hidden());
}

}  // namespace boltara::PinataParty

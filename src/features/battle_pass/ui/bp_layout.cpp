/*
 * Lays out the pass's popups, apart from the main one, as trees of theme elements. Small helpers
 * make the shared pieces, and each Build composes them, binds the parts that change at run time to
 * the popup's fields, and hands the tree to a dialog or to a full-screen showcase. Prices are
 * built as empty labels, and parts that depend on the player or on a sale start hidden, so a Build
 * shows the neutral state and the popup's own code fills in the rest through the bound fields.
 * Limits named in the texts, such as the lives or the bank's coins, are literals and do not follow
 * a config.
 */
#include <fmt/core.h>

#include "engine/canvas/canvas_group.h"
#include "engine/text/text.h"
#include "features/battle_pass/ui/bp_end_popups.h"
#include "features/battle_pass/ui/bp_look.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "features/battle_pass/ui/bp_purchase_popups.h"
#include "features/battle_pass/ui/bp_widgets.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "ui/theme/particles.h"
#include "ui/theme/theme.h"
#include "ui/widgets/image_with_text_tmp.h"

namespace boltara::BattlePass {
namespace {

constexpr float kButtonWidth = 520;
constexpr float kPortraitSide = 300;
// Two packs and the gap of 24 between them take 2 x 370 + 24 = 764 across. Inside the padding a
// pack has 370 - 2 x 22 = 326 left, which has to hold the 300 wide buy button.
constexpr float kPackWidth = 370, kPackPadding = 22;
constexpr float kPackHeight = 730;
constexpr Vec2 kPackButton{300, 130};
constexpr float kGiftSide = 210;
// The number of points the bank popup can fly items to; a bank with more rewards than this shows
// just the first ones. Three slots of 260 with two gaps of 40 take 860 of the 900 wide stack they
// stand in.
constexpr int kBankSlots = 3;
constexpr float kBankSlotSide = 260;

Element Confetti(const SeasonLook& look) {
  return ConfettiRain("confetti",
                      {palette::kGold, palette::Bright(look.ribbon), palette::Bright(look.frame),
                       Rgba::Hex(0xff9ccb), palette::kWhite});
}

// One of the gifts that fly in with premium, with what it says beneath.
Element Gift(BP_Popup_Vip& popup, Sprite icon, std::string caption) {
  // Every gift binds to the same field, so the popup reaches them as one group. The CanvasGroup
  // lets a gift's icon and caption fade as one.
  return Column({.gap = 8},
                Glow(Icon(std::move(icon), kGiftSide), {.size = 300, .sparkles = false}),
                Label(std::move(caption), {.size = 44}))
      .With<CanvasGroup>()
      .Bind(popup.rewardObjects);
}

// Warning and button share one column, so a single bound reference covers both and neither can be
// left on screen without the other.
Element Choice(std::string warning, const Element& button) {
  return Column({.gap = 40}, Body(std::move(warning)), button).FillWidth();
}

// A pack's card: what it holds over its price.
Element Pack(std::string name, std::vector<std::pair<Sprite, std::string>> lines,
             const Element& buy) {
  // The spacer takes up the height that the lines leave, which keeps the buy button at the foot of
  // the card. A pack with two lines and one with three thus have their buttons level, as both
  // cards fill the height of their row.
  return Card(
             {.gap = 14, .padding = Padding::All(kPackPadding)},
             Heading(std::move(name), {.size = 50}),
             ForEach(
                 lines,
                 [](const std::pair<Sprite, std::string>& line) {
                   return Row({.gap = 12}, Icon(line.first, 70),
                              Body(line.second, {.size = 36, .align = TextAlign::Left}).FillWidth())
                       .FillWidth();
                 }),
             Spacer(), buy)
      .Width(kPackWidth)
      .FillHeight();
}

// The regular price, struck through.
Element OldPrice() {
  // The bar is a thin rounded box laid over the text, 190 wide in a stack of 220 and tilted by 8
  // degrees. The text starts empty and is reached through the ImageWithTextTMP on the stack.
  return Stack({220, 60}, Body("", {.size = 40, .color = palette::kLightBrown}),
               Rounded(palette::Bright(Tone::Red), 4).Size(190, 7).Rotate(-8))
      .With<ImageWithTextTMP>();
}

// In a buy button's place, for a player who has premium already.
Element Owned(const Element& buy, Vec2 size) {
  // Button and mark share one box of fixed size, so swapping one for the other does not move the
  // rest of the card. The row's name is what callers pass to Bind to find it, so the two have to
  // change together.
  return Stack(size, buy,
               Row({.gap = 10}, Icon("icon/check", 90), Heading("Owned", {.size = 48}))
                   .Name("owned")
                   .Hidden());
}

Element Rule(Sprite icon, std::string text) {
  return Row({.gap = 28, .padding = Padding::Sides(12, 0)}, Icon(std::move(icon), 120),
             Body(std::move(text), {.size = 40, .align = TextAlign::Left}).FillWidth())
      .FillWidth();
}

// A popup of the pass that fills the screen, under the look's own sky where it has one.
void ThemedShowcase(Popup& popup, const SeasonLook& look, const Element& content) {
  // Both sky colours are needed for the wallpaper. A look with just one of them, or none, falls
  // back to the plain showcase.
  if (!look.skyTop || !look.skyBottom) return Showcase(popup, content);
  Showcase(popup, Overlay(Wallpaper(*look.skyTop, *look.skyBottom), content));
}

// A dialog of the pass in the season's look.
DialogOptions Themed(const SeasonLook& look, std::string title, bool closes = true) {
  // With closes false the dialog gets an empty id in place of a close button, which leaves the
  // popup's own button as the way on.
  return {.title = std::move(title),
          .close = closes ? ClosesPopup() : ButtonId{},
          .frame = look.frame,
          .ribbon = look.ribbon,
          .above = Crest(look)};
}

}  // namespace

void BP_Popup_Start::Build(BP_Popup_Start& popup, const SeasonLook& look) {
  popup.recyclePopup = false;
  Dialog(popup, Themed(look, look.name),
         Glow(Stack({520, 400}, Picture(look.ticket, {.width = 500}).Bob(),
                    Icon(look.key, 200).At(anchor::kBottomRight, {-10, 20}).Sway(6)),
              {.size = 760}),
         Body("Win levels to earn keys and climb the pass. Every step you reach gives a reward!"),
         PassTimer(), Button(FIELD(popup._BtnContinue), "Let's Go!", {.width = 460}));
}

void BP_Popup_Vip::Build(BP_Popup_Vip& popup, const SeasonLook& look) {
  popup.recyclePopup = false;
  // The gifts fly out from the middle to their places.
  const Element gifts =
      Stack({900, 320}, Gift(popup, look.ticket, "Premium"),
            Gift(popup, "icon/heart", "Max lives 8"), Gift(popup, look.key, "+Rewards"));
  // The confetti is built hidden and bound, so that the popup can start it at its own moment. It
  // lies outside FitToScreen, so it is not scaled along with the column.
  ThemedShowcase(
      popup, look,
      Overlay(Confetti(look).Hidden().Bind(popup.confetti),
              FitToScreen(
                  Column({.gap = 60}, Crowned(look, Title("Premium Unlocked!", {.size = 96})),
                         Glow(Portrait(kPortraitSide).Bind(popup.avatarFrameUI), {.size = 640}),
                         Body("Your new avatar and frame are ready!", {.color = palette::kWhite}),
                         gifts, Button(ClosesPopup("btnClaim"), "Claim", {.width = 460})))));
}

void BP_Popup_WarningLose::Build(BP_Popup_WarningLose& popup, const SeasonLook& look) {
  popup.recyclePopup = false;
  popup.isBackDropClickedExitPopup = true;
  // Both choices are always built, each bound to a group of its own, so the popup can show the one
  // that fits what the player is about to do.
  const Element quit = Button(FIELD(popup.btnQuit), "Quit",
                              {.tone = Tone::Red, .width = kButtonWidth, .icon = "icon/home"});
  const Element retry = Button(FIELD(popup.btnReplay), "Retry",
                               {.tone = Tone::Orange, .width = kButtonWidth, .icon = "icon/retry"});
  // A warning keeps its red ribbon in every look.
  DialogOptions options = Themed(look, "Are you sure?");
  // Themed returns its options by value, so this touches neither the look nor any other dialog.
  options.ribbon = Tone::Red;
  Dialog(popup, std::move(options),
         Glow(Picture("battle_pass/key_broken", {.height = 320}).Sway(3),
              {.color = palette::Bright(Tone::Red), .sparkles = false}),
         Choice("You will lose the Battle Pass keys of this level if you quit!", quit)
             .Bind(popup.groupQuit),
         Choice("You will lose the Battle Pass keys of this level if you retry!", retry)
             .Bind(popup.groupReplay));
}

void BP_Popup_DovezPassLives::Build(BP_Popup_DovezPassLives& popup, const SeasonLook& look) {
  popup.recyclePopup = false;
  // The label is empty because the price is bound to the button and set later. Both packs bind
  // their mark to the same _Owned field, since owning premium applies to the two alike.
  const Element buy1 =
      Owned(Button(FIELD(popup._BtnPack1), "", {.width = kPackButton.x, .height = kPackButton.y})
                .Bind(popup._PricePack1),
            kPackButton)
          .Bind(popup._Owned, "owned");
  const Element buy2 =
      Owned(Button(FIELD(popup._BtnPack2), "", {.width = kPackButton.x, .height = kPackButton.y})
                .Bind(popup._PricePack2),
            kPackButton)
          .Bind(popup._Owned, "owned");
  // The sale's countdown sits on the pack that is on sale: under both packs it read as the end of
  // the season, which the pass's own timer gives.
  const Element sale = Column({.gap = 4},
                              TimerPill("", kPackWidth - 2 * kPackPadding)
                                  .Hidden()
                                  .With<ImageWithTextTMP>()
                                  .Bind(popup._IWTTimeSale),
                              OldPrice().Hidden().Bind(popup._IWTPriceOld), buy2);
  // Only the second pack carries the parts of a sale: the tag on its corner, the countdown and the
  // old price. All three start hidden, so without a sale the pack shows its lines and its buy
  // button like the first. The tag is added to the finished card and placed by its anchor, so it
  // takes no room among the lines. The row's fixed height is what the cards fill.
  Dialog(
      popup, Themed(look, "Premium Pass"),
      Row({.gap = 40}, Portrait(220).Bind(popup.avatarFrameUI),
          Body("Unlock every premium reward, a new avatar and frame, and more lives!",
               {.size = 38, .align = TextAlign::Left})
              .FillWidth())
          .FillWidth(),
      Row({.gap = 24},
          Pack("Premium", {{look.ticket, "Premium rewards"}, {"icon/heart", "Max lives 8"}}, buy1),
          Pack("Premium+",
               {{look.ticket, "Premium rewards"},
                {"icon/heart", "Max lives 8"},
                {look.key, "+2 pass levels"}},
               sale)
              .Add(Tag("SALE", Tone::Red)
                       .Rotate(12)
                       .At(anchor::kTopRight, {-10, -6})
                       .Hidden()
                       .Bind(popup._Sale)))
          .Height(kPackHeight));
}

// The one popup here without a season's look, so its ribbon and picture are fixed. The box of 420
// by 168 is given by hand, as Owned needs a size for the button and the mark to share.
void BP_Popup_DovezPass::Build(BP_Popup_DovezPass& popup) {
  popup.recyclePopup = false;
  Dialog(popup, {.title = "Premium Pass", .close = ClosesPopup(), .ribbon = Tone::Purple},
         Glow(Picture("battle_pass/ticket", {.width = 460}).Bob(), {.size = 700}),
         Body("Unlock every premium reward of the season!"),
         Owned(Button(FIELD(popup._BtnBuy), "", {.width = 420}).Bind(popup._Price), {420, 168})
             .Bind(popup._Owned, "owned"));
}

void BP_Popup_BonusBank::Build(BP_Popup_BonusBank& popup, const SeasonLook& look) {
  popup.recyclePopup = false;
  const Elements slots =
      Repeat(kBankSlots, [&popup](int) { return Stack(Vec2(kBankSlotSide)).Bind(popup.points); });
  // The slots are empty boxes that only mark where items land. Reveal mounts the items under
  // gridItem and moves them to the slots' positions, so shifting the row shifts the landing
  // places, while shifting gridItem changes where the flight begins.
  ThemedShowcase(
      popup, look,
      FitToScreen(Column({.gap = 60}, Crowned(look, Title("Bonus Bank", {.size = 110})),
                         Stack({900, 760}, Rays({.size = 1100}),
                               Picture("shop/treasure", {.height = 460}).Bob().Bind(popup.chest),
                               Row({.gap = 40}, slots).At(anchor::kCenter, {0, -40}),
                               Stack({}).At(anchor::kCenter, {0, 60}).Bind(popup.gridItem)),
                         Body("Your bank is full of coins!", {.color = palette::kWhite}),
                         Button(FIELD(popup.btnCollect), "Collect", {.width = 460}))));
}

void BP_Popup_End::Build(BP_Popup_End& popup, const SeasonLook& look) {
  popup.recyclePopup = false;
  // No close button, so Continue is the way out. The payout does not depend on it, though: it runs
  // from EndExit.
  Dialog(popup, Themed(look, "Season Over", false),
         Glow(Picture(look.ticket, {.width = 440}).Sway(4), {.size = 680}),
         Body("The Battle Pass season has ended. Rewards you reached and did not claim are yours "
              "now!"),
         Button(FIELD(popup._BtnContinue), "Continue", {.width = 460}));
}

void BP_Popup_Finished::Build(BP_Popup_Finished& popup, const SeasonLook& look) {
  popup.recyclePopup = false;
  // Here the missing close button matters more, because the payout starts from the Continue click
  // alone.
  Dialog(popup, Themed(look, "Pass Complete!", false),
         Glow(Icon("icon/trophy", 380).Bob(), {.size = 700}),
         Body("You reached the top of the Battle Pass. Here is everything still waiting for you!"),
         Button(FIELD(popup._BtnContinue), "Continue", {.width = 460}));
}

void BP_Popup_Info::Build(BP_Popup_Info& popup, const SeasonLook& look) {
  popup.recyclePopup = false;
  Dialog(popup, Themed(look, look.name),
         Panel({.gap = 28, .padding = Padding::All(32)},
               Rule(look.key, "Win levels to earn keys: 1 key, or 2 on a hard level."),
               Rule("icon/gift", "Keys climb the pass. Claim a free reward at every step."),
               Rule(look.ticket, "Get Premium for a second reward at every step."),
               Rule("icon/coin", "Past the last step, keys fill a bank of up to 1000 coins."))
             .FillWidth(),
         Button(ClosesPopup("btnGotIt"), "Got it!", {.width = 400}));
}

}  // namespace boltara::BattlePass

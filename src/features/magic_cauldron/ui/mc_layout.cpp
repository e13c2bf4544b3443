/*
 * Builds the element trees of the event's six popups and of its button on the home screen. Each
 * Build gives Dialog its content, while Bind puts the parts made into the popup's fields. The code
 * that fills texts, swaps pictures or shows hidden parts works through those fields, so it needs
 * Build to have run first. The main popup is put together from the helpers below: a header with
 * counters, progress and pot, a shelf of jams, and a scrolling list of rows, with the moving
 * bottles and a touch blocker laid over the whole.
 */
#include "engine/canvas/rect_clip.h"
#include "engine/clip/clip_player.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/magic_cauldron/ui/mc_button.h"
#include "features/magic_cauldron/ui/mc_layout_parts.h"
#include "features/magic_cauldron/ui/mc_popup.h"
#include "features/magic_cauldron/ui/mc_popups.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/theme/theme.h"
#include "ui/widgets/custom_progress_bar.h"
#include "ui/widgets/small_effects.h"

namespace boltara::MagicCauldron {
namespace {

constexpr const char* kTitle = "Magic Cauldron";
constexpr Tone kFrame = Tone::Purple;
// Only the main popup asks for this width; the other dialogs keep the default one.
constexpr float kPuzzleWidth = 1000;
constexpr float kContentWidth = kPuzzleWidth - kDialogMargins;
// The height of the visible window, not of the list: rows beyond it are reached by scrolling.
constexpr float kRowsHeight = 560;
// The most stages that a pool of the tables has.
constexpr int kStageRows = 8;
constexpr Vec2 kStageRowSize{760, 196};
// Counts both the slots on the shelf and the bottles that move between slots. One constant serves
// both, so that every colour with a slot also has a bottle.
constexpr int kColourSlots = 7;
constexpr float kRewardSide = 110;
// Tall enough that its count reads at 32 px or more.
constexpr float kBarHeight = 56;
// The pill drawn inside is just as wide but 96 high, so the extra touch is 28 of height.
constexpr Vec2 kCounterTouch{240, 124};
constexpr Vec2 kPanelSize{300, 230};
constexpr float kPanelGap = 40;
constexpr Vec2 kPotAreaSize{kContentWidth, 330};
// Shared by the pot and its twin, so that the picture does not change size when one slides into
// the other's place.
constexpr float kPotScale = 1.25f;
// Taller than any stage's rows at first; it grows once they reach its end.
constexpr float kBackdropHeight = 1200;
// The end's button, whose room is kept while it waits to pop in.
constexpr Vec2 kCollectSize{420, 168};

// One line of the rules. The icon has a fixed size and the text takes the rest, left-aligned, so
// the texts of several rules start at the same place: 12 of padding + 120 of icon + 28 of gap =
// 160 from the row's edge.
Element Rule(Sprite icon, std::string text) {
  return Row({.gap = 28, .padding = Padding::Sides(12, 0)}, Icon(std::move(icon), 120),
             Body(std::move(text), {.size = 40, .align = TextAlign::Left}).FillWidth())
      .FillWidth();
}

// The jam counter, which is itself the button of its explanation.
Element JamCounter(MagicCauldronPopup& popup) {
  // Its touch reaches a little past the pill, to a fingertip's size.
  return Tappable(FIELD(popup.elixirBtn),
                  Stack(kCounterTouch, CounterPill("magic_cauldron/jam_0", "0",
                                                   {.width = kCounterTouch.x, .height = 96})))
      .Bind(popup.txtPlayerElixir);
}

// The stage's reward: "Reward: 2" over its icon and amount.
Element RewardCard(Ref<Text>& page, Ref<Image>& icon, Ref<Text>& amount) {
  // The texts here are placeholders, and the caller's three references receive the parts to fill.
  // The size is fixed, so a long amount cannot make the card and its twin differ. Inside, 300 - 2
  // * 18 of padding - 110 of icon - 12 of gap leaves 142 for the amount.
  return Card({.tone = Tone::Cream, .gap = 6, .padding = Padding::All(18)},
              Body("Reward: 1", {.size = 40}).Bind(page),
              Row({.gap = 12}, Icon("icon/coin", kRewardSide).Bind(icon),
                  Title("", {.size = 56}).Bind(amount)))
      .Size(kPanelSize.x, kPanelSize.y);
}

// The pot and the card use the same anchors and offsets in the panel and in its twin. If they
// differed, the picture would jump once the panel returned to its place with the next stage's
// data.
constexpr Vec2 kPotPlace{190, -10};
constexpr Vec2 kCardPlace{-160, 0};

// The stage's pot and reward, and their twin beside them that slides in with the next stage's;
// only the panel's own place shows.
Element RewardPanel(MagicCauldronPopup& popup) {
  // The twin rests one panel width plus the gap to the right, wholly outside the clipped area. Its
  // pot is a plain graphic, not a button, and its parts go to the botFake fields.
  Element twin =
      Element("botFake")
          .Size(kPotAreaSize.x, kPotAreaSize.y)
          .At(anchor::kCenter, {kPotAreaSize.x + kPanelGap, 0})
          .Add(PotGraphic(kPotScale).At(anchor::kLeft, kPotPlace).Bind(popup.botFakeImage),
               RewardCard(popup.botFaketxtPage, popup.botFakerewardIcon, popup.botFaketxtReward)
                   .At(anchor::kRight, kCardPlace))
          .Bind(popup.botFake);
  // The twin is a child of this panel, so moving the panel alone carries both. A shift left by
  // kPotAreaSize.x + kPanelGap brings the twin exactly to where the panel stood.
  Element panel = Element("bot")
                      .Size(kPotAreaSize.x, kPotAreaSize.y)
                      .At(anchor::kCenter)
                      .Add(Tappable(FIELD(popup.potBtn), PotGraphic(kPotScale).Bind(popup.potImage))
                               .At(anchor::kLeft, kPotPlace)
                               .Bind(popup.potRect),
                           RewardCard(popup.txtPage, popup.rewardIcon, popup.txtReward)
                               .At(anchor::kRight, kCardPlace)
                               .Bind(popup.tutorialTargets),
                           twin)
                      .Bind(popup.bot);
  // The clip sits on the still outer stack, not on the panel: on the panel it would move along and
  // let the twin show too early.
  return Stack(kPotAreaSize, panel).With<RectClip>();
}

// Covers the reward panel once every stage is solved, so that the last reward does not show
// through.
Element CompletedStamp() {
  // It has the reward card's own size, and PotArea gives it the same anchor and offset, so it lies
  // exactly over that card. The title may be 300 - 36 = 264 wide, which is the card less its
  // padding of 18 on both sides.
  return Glow(Card({.tone = Tone::Cream, .gap = 4, .padding = Padding::All(18)},
                   Icon("icon/check", kRewardSide),
                   Title("Completed!", {.size = 52}).MaxWidth(kPanelSize.x - 36))
                  .Size(kPanelSize.x, kPanelSize.y),
              {.size = 420});
}

// Pops the stage's reward up from the pot, and calls the popup on at its height.
Element RewardReveal(MagicCauldronPopup& popup) {
  // The reward grows past its full size by 0.4 s and settles to 1 at 0.8 s, when the event fires.
  // The popup therefore goes on half a second before the clip ends at 1.3 s, while the reward
  // still fades. "Reveal" in the tracks is the child's name below, so rename both together.
  Clip reveal =
      Clip("Reveal")
          .Show("Reveal", {{0, true}, {1.3f, false}})
          .Move("Reveal", {{0, {0, 0}}, {0.4f, {0, 150}, Ease::OutBack}, {1.3f, {0, 190}}})
          .Scale("Reveal", {{0, 0.2f}, {0.4f, 1.3f, Ease::OutBack}, {0.8f, 1}, {1.3f, 0.9f}})
          .Fade("Reveal", {{0, 1}, {1.0f, 1}, {1.3f, 0}})
          .Event(0.8f, "Trigger");
  return Element("RevealRoot")
      .Size(300, 300)
      .Add(Stack(Vec2(260), Rays({.size = 300}), Icon("icon/coin", 150).Bind(popup.rewardAnimIcon),
                 Title("", {.size = 64}).At(anchor::kBottom, {0, 20}).Bind(popup.txtRewardAnim))
               .Name("Reveal")
               .Hidden())
      .Finally([reveal](Node& node) {
        // The player sits on the root rather than on the child that the clip shows and hides, so
        // hiding the reward does not switch off its own player. The clip is captured by copy and
        // does not depend on the local variable above.
        node.Add<ClipPlayer>().Add(reveal);
        node.Add<AnimationTrigger>();
      })
      .Bind(popup.animationTrigger);
}

Element PotArea(MagicCauldronPopup& popup) {
  // Later children lie in front: the stamp covers the card, and the reward rises over both. The
  // stamp starts hidden.
  return Stack(kPotAreaSize, RewardPanel(popup),
               CompletedStamp().At(anchor::kRight, kCardPlace).Hidden().Bind(popup.endObject),
               RewardReveal(popup).At(anchor::kLeft, {190, 40}));
}

Element Header(MagicCauldronPopup& popup) {
  // The two chests share one place in the second row, the open one hidden at first, so swapping
  // them does not shift the progress bar.
  return Column(
      {.gap = 16},
      Row({.gap = 20}, JamCounter(popup), CauldronTimer().Bind(popup.timeRect),
          IconButton(FIELD(popup.btnInfo), "icon/info", {.round = true}),
          IconButton(FIELD(popup.btnPage), "icon/trophy", {.tone = Tone::Orange})),
      Row({.gap = 16},
          ProgressBar({.tone = Tone::Purple, .width = 650, .height = kBarHeight})
              .Bind(popup.progressBar),
          Stack(Vec2(130), Tappable(FIELD(popup.chestBtn), Icon("shop/chest", 130)),
                Tappable(FIELD(popup.chestOpenBtn), Icon("magic_cauldron/chest_open", 130))
                    .Hidden())),
      PotArea(popup));
}

Element Shelf(MagicCauldronPopup& popup) {
  // Each slot binds to the same field, which gathers all the shelf's slots.
  return DarkWell({.gap = 8, .padding = Padding::All(14), .direction = kAxisX},
                  Repeat(kColourSlots,
                         [&popup](int) { return JamSlot().Bind(popup.elixirDefaultTray); }))
      .Size(kContentWidth, 210)
      .Bind(popup.shelf);
}

Element Rows(MagicCauldronPopup& popup) {
  // The backdrop comes first, so it lies behind the caption and the rows. Its width leaves off 36:
  // the well's padding of 6 and the list's of 12, on both sides.
  return Well({.padding = Padding::All(6)},
              ScrollList({.gap = 22, .padding = Padding::All(12)},
                         Rounded(Rgba(1, 1, 1, 0.07f), 30)
                             .Size(kContentWidth - 36, kBackdropHeight)
                             .At(anchor::kTop, {0, -6})
                             .Name("background")
                             .Bind(popup.background),
                         Caption("Find the hidden order of the jams", {.size = 36}),
                         TrayRow(true).Bind(popup.selectingTray))
                  .Bind(popup.scrollRect)
                  .Bind(popup.contentBot, "content"))
      .Size(kContentWidth, kRowsHeight);
}

// A row of the recipe list, either for the chest or for a stage. The two share their frame, name,
// state, lock and tick, and differ in the picture on the left and in the reward.
Element StageRow(bool chest) {
  Element reward = chest ? Tappable("btnChest", Icon("shop/chest", 120))
                         : Row({.gap = 10}, Icon("icon/coin", 96).Name("rewardImg"),
                               Title("", {.size = 48}).Name("txtReward"));
  Element row =
      Card(
          {.tone = Tone::Cream, .gap = 24, .padding = Padding::All(18), .direction = kAxisX},
          Stack(Vec2(120), Disc(palette::Bright(kFrame), 110), Icon("icon/star", 110).Name("light"),
                chest ? Icon("magic_cauldron/home_3", 110)
                      : Title("1", {.size = 60}).Name("txtStage")),
          Column({.gap = 2},
                 Title(chest ? "Chest" : "Recipe 1", {.size = 44, .align = TextAlign::Left})
                     .FillWidth()
                     .Name("txtName"),
                 Body("", {.size = 34, .align = TextAlign::Left}).FillWidth().Name("txtState"))
              .FillWidth(),
          reward,
          Stack(Vec2(90), Icon("icon/lock", 84).Name("lockIcon"),
                Icon("icon/check", 84).Name("tickIcon")))
          .Size(kStageRowSize.x, kStageRowSize.y)
          .Add(Rounded(Rgba(0.3f, 0.8f, 0.3f, 0.25f), 30)
                   .Stretch()
                   .Name("backgroundClaim")
                   .Hidden());
  // The fields are filled by looking up the names given above, so a name changed there must be
  // changed here too. The green tint starts hidden, which works because FindNamed also finds
  // hidden nodes.
  return row.Finally([chest](Node& node) {
    auto& info = node.Add<UIMagicCauldronStageInfo>();
    info.lockIcon = FindNamed(node, "lockIcon");
    info.tickIcon = FindNamed(node, "tickIcon");
    info.backgroundClaim = FindNamed(node, "backgroundClaim");
    info.currentStageLight.emplace_back(FindNamed(node, "light"));
    info.txtName = *FindNamed(node, "txtName").GetInChildren<Text>(Inactive::Include);
    info.txtState = *FindNamed(node, "txtState").GetInChildren<Text>(Inactive::Include);
    if (chest) {
      info.btnChest = *FindNamed(node, "btnChest").Get<VButton>();
      // A chest row has no stage number, reward picture or amount, so the lookups below would have
      // nothing to find. Its line, txtStage, rewardImg and txtReward stay unset, just as btnChest
      // does on a stage's row.
      return;
    }
    info.line = node;
    info.txtStage = *FindNamed(node, "txtStage").GetInChildren<Text>(Inactive::Include);
    info.rewardImg = *FindNamed(node, "rewardImg").GetInChildren<Image>(Inactive::Include);
    info.txtReward = *FindNamed(node, "txtReward").GetInChildren<Text>(Inactive::Include);
  });
}

}  // namespace

void MagicCauldronPopup::Build(MagicCauldronPopup& popup) {
  popup.recyclePopup = false;
  Dialog(popup,
         {.title = kTitle,
          .close = FIELD(popup.btnClose),
          .frame = kFrame,
          .width = kPuzzleWidth,
          .gap = 18},
         // The header stands in a holder rather than in the dialog's column, so that it can be
         // lifted on wide screens; the holder grows by the lift, so that nothing is covered.
         Element("topHolder")
             .Size(kContentWidth, 0)
             .Add(Header(popup).Dock(anchor::kBottom).Bind(popup.top)),
         Shelf(popup).Bind(popup.tutorialTargets), Rows(popup));
  // The bottles belong to the popup's own node, not to the shelf or the scroll list, so they can
  // travel from one to the other without being part of either's layout. Mounted after the dialog,
  // they are drawn over it.
  Mount(popup.GetNode(),
        Element("Bottles")
            .Stretch()
            .Add(Repeat(kColourSlots, [&popup](int) { return JamBottle().Bind(popup.elixirList); }))
            .Bind(popup.bottles));
  // Mounted last, so that while it is shown it takes the touches meant for the dialog and the
  // bottles alike. Anything mounted after it would stay open to touch.
  Mount(popup.GetNode(),
        Element("nonClickObj").Stretch().BlockTouches().Hidden().Bind(popup.nonClickObj));
}

void MagicCauldronPopupStart::Build(MagicCauldronPopupStart& popup) {
  popup.recyclePopup = false;
  Dialog(popup, {.title = kTitle, .close = FIELD(popup.btnClose), .frame = kFrame},
         Glow(Stack(Vec2(400, 380), PotGraphic(1.5f)).Bob(8), {.size = 640}),
         Body("Beat levels to collect jam, then use it to find the secret recipes and win amazing "
              "rewards!",
              {.size = 42}),
         CauldronTimer(), Button(FIELD(popup.btnPlay), "Play", {.width = 420}));
}

void MagicCauldronPopupEnd::Build(MagicCauldronPopupEnd& popup) {
  popup.recyclePopup = false;
  // No close button is given, so Collect is the only button here. The jam and the reward stand in
  // the same place, so that one can give way to the other; neither is hidden here, which leaves
  // that to the code holding the fields.
  Dialog(
      popup, {.title = kTitle, .frame = kFrame},
      Stack(Vec2(700, 260), Rays({.size = 620}).Bind(popup.sfx),
            Title("Congratulations!", {.size = 80}).Bind(popup.txtCongratulation)),
      Body("All the recipes are found, and you still have jam:", {.size = 42}).Bind(popup.txt1),
      Stack(Vec2(700, 200),
            Amount("magic_cauldron/jam_0", "x0", 170).Bind(popup.jam).Bind(popup.txtJam),
            Amount("icon/coin", "", 170)
                .Bind(popup.reward)
                .Bind(popup.rewardIcon)
                .Bind(popup.txtReward)),
      Body("It turns into a reward!", {.size = 42}).Bind(popup.txt2),
      Stack(kCollectSize, Button(FIELD(popup.btnCollect), "Collect", {.width = kCollectSize.x})));
}

void MagicCauldronPopupLastChance::Build(MagicCauldronPopupLastChance& popup) {
  popup.recyclePopup = false;
  // Without a close button, the player has to choose between Quit and Continue.
  Dialog(popup, {.title = "Last Chance!", .frame = kFrame},
         Glow(Icon("magic_cauldron/jam_0", 260).Sway(6, 1.4f), {.size = 560}),
         Body("The event is over, but you still have enough jam for a recipe. Use it before it is "
              "gone!",
              {.size = 42}),
         Row({.gap = 36}, Button(FIELD(popup.btnQuit), "Quit", {.tone = Tone::Red, .width = 320}),
             Button(FIELD(popup.btnContinue), "Continue", {.width = 360})));
}

void MagicCauldronPopupInfo::Build(MagicCauldronPopupInfo& popup) {
  popup.recyclePopup = false;
  // Both buttons close the popup by themselves, so it needs no fields for them. The amounts in the
  // rules are plain text and have to be kept in step with the game by hand.
  Dialog(popup, {.title = "How to Play", .close = ClosesPopup(), .frame = kFrame},
         Panel({.gap = 28, .padding = Padding::All(32)},
               Rule("magic_cauldron/jam_0", "Beat levels to collect jam: 2 a level, 4 a hard one."),
               Rule("magic_cauldron/jam_1", "Fill a row with jams: each jam you place costs one."),
               Rule("icon/check", "Jams in the right place stay. Find the whole order to cook it!"),
               Rule("shop/chest", "Cook every recipe to open the chest!"))
             .FillWidth(),
         Button(ClosesPopup("btnGotIt"), "Got it!", {.width = 400}));
}

void MagicCauldronPopupStage::Build(MagicCauldronPopupStage& popup) {
  popup.recyclePopup = false;
  // The chest's row stands above the stages' and has its own field. With 196 for a row and 14
  // between, nine rows take 1876, about twice the well's 900, hence the scrolling.
  Dialog(
      popup, {.title = "Recipes", .close = ClosesPopup(), .frame = kFrame},
      Well({.padding = Padding::All(6)},
           ScrollList(
               {.gap = 14, .padding = Padding::All(12)}, StageRow(true).Bind(popup.stageChest),
               Repeat(kStageRows, [&popup](int) { return StageRow(false).Bind(popup.stageInfo); }))
               .Bind(popup.scrollRect)
               .Bind(popup.list, "content"))
          .Size(kStageRowSize.x + 60, 900));
}

Element CauldronHomeButton() {
  return Widget<MagicCauldronButton>("btnMagicCauldron", [](MagicCauldronButton& button) {
    // The medallion and the icon both go into _GreyIms, so they can turn grey together, and the
    // icon is also reachable alone through iconImg. The red dot starts hidden.
    return Tappable(
        "btnMagicCauldron",
        Stack(
            Vec2(184, 252),
            Picture("ui/medallion").Dock(anchor::kTop).With<GreyscaleImage>().Bind(button._GreyIms),
            Icon("magic_cauldron/home_3", 140)
                .At(anchor::kTop, {0, -84})
                .With<GreyscaleImage>()
                .Bind(button._GreyIms)
                .Bind(button.iconImg),
            Pill("", 56).Width(172).Dock(anchor::kBottom).Bind(button._TxtTime),
            RedDot().At(anchor::kTopRight, {-30, -26}).Hidden().Bind(button._IWTNoti),
            CurrencyPop("magic_cauldron/jam_0")
                .At(anchor::kCenter, {0, 30})
                .Bind(button.iconAttraction)));
  });
}

}  // namespace boltara::MagicCauldron

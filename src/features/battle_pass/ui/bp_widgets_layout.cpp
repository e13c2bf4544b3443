/*
 * Builds the timer pill, the prize cards of the track and the templates of the pass. Both kinds of
 * prize go through PrizeParts, which stacks the card, its marks and the claim button, and they
 * differ in the picture handed to it. Building also binds the parts to the prize's Refs, through
 * which hidden ones can be reached later. AddTemplates registers its builders under the keys that
 * the UI centre looks up, so it has to run before a template is asked for.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/clip/clip_player.h"
#include "engine/text/text.h"
#include "features/battle_pass/ui/bp_look.h"
#include "features/battle_pass/ui/bp_prize.h"
#include "features/battle_pass/ui/bp_shop.h"
#include "features/battle_pass/ui/bp_ui_center.h"
#include "features/battle_pass/ui/bp_widgets.h"
#include "features/coins/ui/currency_attraction_move_fast.h"
#include "features/profile/ui/avatar_frame_ui.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/theme/theme.h"
#include "ui/ui_templates.h"

namespace boltara::BattlePass {
namespace {

constexpr Vec2 kPrizeSize{250, 270};
constexpr float kRewardSide = 160;
constexpr float kChestSide = 170;
constexpr int kChests = 3;
constexpr float kLockSide = 96;
constexpr float kKeySide = 150;
// The track is drawn a little smaller on a short screen; the button stays a thumb's size there, and
// takes a touch a little beyond its edges.
constexpr Vec2 kClaimSize{210, 112};
// Added on every side, so the 210 by 112 button takes touches over 238 by 140.
constexpr float kClaimReach = 14;

Element Padlock() {
  return Widget<BPUILockState>("_Lock", [](BPUILockState& lock) {
    return Stack(Vec2(kLockSide), Icon("icon/lock", kLockSide)).Do([&lock](Node& node) {
      // The unlocking clip shakes the icon until 0.3 seconds and, from 0.25 on, swells it to 1.4
      // and shrinks it to 0. It ends with the icon gone, so the locked clip needs its single key
      // at scale 1 to bring it back.
      lock.m_AnimLock = node.Add<ClipPlayer>()
                            .Add(Clip(BPUILockState::ALock).Scale("icon", {{0, 1}}))
                            .Add(Clip(BPUILockState::AUnlock)
                                     .Turn("icon", {{0, 0}, {0.1f, 16}, {0.2f, -16}, {0.3f, 0}})
                                     .Scale("icon", {{0.25f, 1}, {0.4f, 1.4f}, {0.6f, 0}}));
    });
  });
}

// What a prize shows, and the marks over it. `picture` is the reward, the chests or the portrait.
Element PrizeParts(BP_UI_Prize& prize, Tone tone, Element picture) {
  // The gold plate reaches 10 beyond the card on each side and so shows as a rim around it. The
  // canvas group covers only the tappable card, so fading it leaves the check, the button and the
  // lock as they are.
  return Stack(
      kPrizeSize,
      Rounded(palette::kGold, 44).Stretch(Padding::All(-10)).Hidden().Bind(prize._OBForcus),
      Tappable(FIELD(prize._BtnInfo),
               Stack(kPrizeSize, Plate(Toned("card", tone)).Stretch(),
                     Sparkle(72).At(anchor::kTopRight, {-40, -40}).Bind(prize._Vfx),
                     picture.At(anchor::kCenter, {0, 22})))
          .With<CanvasGroup>()
          .Bind(prize._CVGPrize),
      Icon("icon/check", 100).At(anchor::kBottomRight, {-34, 34}).Hidden().Bind(prize._Check),
      Button(FIELD(prize._BtnClaim), "Claim", {.width = kClaimSize.x, .height = kClaimSize.y})
          .Add(SolidColor(palette::kClear).Stretch(Padding::All(-kClaimReach)).BlockTouches())
          .At(anchor::kBottom, {0, -16})
          .Hidden(),
      Padlock().At(anchor::kTopLeft, {30, -30}).Hidden().Bind(prize._Lock));
}

Element RewardPicture(BP_UI_Prize& prize) {
  // Repeat counts from 0 and the pictures from 1: i = 0 takes sale_chest_1 and i = 2 takes
  // sale_chest_3. All of them are bound to the same _ChestChilds.
  const Elements chests = Repeat(kChests, [&prize](int i) {
    return Icon("shop/sale_chest_" + std::to_string(i + 1), kChestSide).Bind(prize._ChestChilds);
  });
  return Stack(Vec2(kRewardSide), RewardWidget(kRewardSide).Bind(prize._RewardRd),
               Stack(Vec2(kChestSide), chests).Hidden().Bind(prize._Chest));
}

Element Key(const SeasonLook& look) {
  return Stack(Vec2(kKeySide), Icon(look.key, kKeySide).With<GreyscaleImage>());
}

Element Currency(const SeasonLook& look) {
  return Stack(Vec2(kKeySide), CurrencyPop(look.key).At(anchor::kCenter, {0, 30}));
}

}  // namespace

Element PassTimer(float width) {
  return TimerPill("", width).Set<Text>([](Text& time) {
    // The timer sits on the text's own node, so it subscribes and cancels as that node is enabled
    // and disabled.
    BPTimer& timer = time.GetNode().Add<BPTimer>();
    timer._TxtTimer = time;
  });
}

Element PrizeLook(bool premium, Ref<BP_UI_Prize>& bind, Tone premiumTone) {
  // The free prize is blue in every season; premiumTone has no effect on it.
  const Tone tone = premium ? premiumTone : Tone::Blue;
  return Widget<BP_UI_Prize>(premium ? "_PremiumPrize" : "_FreePrize",
                             [tone, &bind](BP_UI_Prize& prize) {
                               // The caller's Ref is held by reference and must still exist when
                               // this builder runs.
                               bind = prize;
                               return PrizeParts(prize, tone, RewardPicture(prize));
                             });
}

Element PrizeFirstLook(Ref<BP_UI_Prize>& bind, Tone premiumTone) {
  return Widget<BP_UI_PrizeFirstMLS>(
      "_PremiumPrize", [premiumTone, &bind](BP_UI_PrizeFirstMLS& prize) {
        // The caller gets step 0's prize as a plain BP_UI_Prize, so a row can treat it like the
        // others.
        bind = prize;
        // The portrait takes the place of the reward. The reward widget and an empty chest stack
        // are still made, hidden, so that the Refs which RewardPicture binds for other prizes are
        // bound here too.
        const Element portrait =
            Stack(Vec2(kRewardSide), Portrait(kRewardSide).Bind(prize._AvatarFrameUI),
                  RewardWidget(kRewardSide).Hidden().Bind(prize._RewardRd),
                  Stack(Vec2(kChestSide)).Hidden().Bind(prize._Chest))
                .Name("_RewardTranfs")
                .Bind(prize._RewardTranfs);
        return PrizeParts(prize, premiumTone, portrait);
      });
}

void AddTemplates() {
  // The ordinary theme registers the plain keys, such as Prefabs/BPKey, which also serve as the
  // fallback in Create; the other theme adds its own set beside them.
  for (const BattlePassType type : {BattlePassType::Dovez, BattlePassType::Summer}) {
    const SeasonLook& look = SeasonLook::Of(type);
    const auto path = [type](const char* name) {
      return BattlePassUICenter::RESOURCES + GetPath(type, name, false);
    };
    // The builders keep a reference to the look and run after this loop, so what SeasonLook::Of
    // returns has to live as long as the templates.
    UiTemplates::Add(path(BattlePassUICenter::kKey),
                     [&look](Node& node) { Key(look).ApplyTo(node); });
    UiTemplates::Add(path(BattlePassUICenter::kCurrency),
                     [&look](Node& node) { Currency(look).ApplyTo(node); });
    UiTemplates::Add(path(BattlePassUICenter::kBundle),
                     [&look](Node& node) { BundleLook(look).ApplyTo(node); });
    UiTemplates::Add(path(BattlePassUICenter::kOffer),
                     [&look](Node& node) { OfferLook(look).ApplyTo(node); });
  }
}

}  // namespace boltara::BattlePass

#include "engine/canvas/canvas_group.h"
#include "engine/clip/clip_player.h"
#include "engine/text/text.h"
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

Element Padlock() {
  return Widget<BPUILockState>("_Lock", [](BPUILockState& lock) {
    return Stack(Vec2(kLockSide), Icon("icon/lock", kLockSide)).Do([&lock](Node& node) {
      lock.m_AnimLock = node.Add<ClipPlayer>()
                            .Add(Clip(BPUILockState::ALock).Scale("icon", {{0, 1}}))
                            .Add(Clip(BPUILockState::AUnlock)
                                     .Turn("icon", {{0, 0}, {0.1f, 16}, {0.2f, -16}, {0.3f, 0}})
                                     .Scale("icon", {{0.25f, 1}, {0.4f, 1.4f}, {0.6f, 0}}));
    });
  });
}

// What a prize shows, and the marks over it. `picture` is the reward, the chests or the portrait.
Element PrizeParts(BP_UI_Prize& prize, bool premium, Element picture) {
  const Tone tone = premium ? Tone::Purple : Tone::Blue;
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
      Button(FIELD(prize._BtnClaim), "Claim", {.width = 200, .height = 96})
          .At(anchor::kBottom, {0, -20})
          .Hidden(),
      Padlock().At(anchor::kTopLeft, {30, -30}).Hidden().Bind(prize._Lock));
}

Element RewardPicture(BP_UI_Prize& prize) {
  const Elements chests = Repeat(kChests, [&prize](int i) {
    return Icon("shop/sale_chest_" + std::to_string(i + 1), kChestSide).Bind(prize._ChestChilds);
  });
  return Stack(Vec2(kRewardSide), RewardWidget(kRewardSide).Bind(prize._RewardRd),
               Stack(Vec2(kChestSide), chests).Hidden().Bind(prize._Chest));
}

Element Key() {
  return Stack(Vec2(kKeySide), Icon("battle_pass/key", kKeySide).With<GreyscaleImage>());
}

Element Currency() {
  return Stack(Vec2(kKeySide), CurrencyPop("battle_pass/key").At(anchor::kCenter, {0, 30}));
}

}  // namespace

Element PassTimer(float width) {
  return TimerPill("", width).Set<Text>([](Text& time) {
    BPTimer& timer = time.GetNode().Add<BPTimer>();
    timer._TxtTimer = time;
  });
}

Element PrizeLook(bool premium, Ref<BP_UI_Prize>& bind) {
  return Widget<BP_UI_Prize>(premium ? "_PremiumPrize" : "_FreePrize",
                             [premium, &bind](BP_UI_Prize& prize) {
                               bind = prize;
                               return PrizeParts(prize, premium, RewardPicture(prize));
                             });
}

Element PrizeFirstLook(Ref<BP_UI_Prize>& bind) {
  return Widget<BP_UI_PrizeFirstMLS>("_PremiumPrize", [&bind](BP_UI_PrizeFirstMLS& prize) {
    bind = prize;
    const Element portrait =
        Stack(Vec2(kRewardSide), Portrait(kRewardSide).Bind(prize._AvatarFrameUI),
              RewardWidget(kRewardSide).Hidden().Bind(prize._RewardRd),
              Stack(Vec2(kChestSide)).Hidden().Bind(prize._Chest))
            .Name("_RewardTranfs")
            .Bind(prize._RewardTranfs);
    return PrizeParts(prize, true, portrait);
  });
}

void AddTemplates() {
  UiTemplates::Add(std::string(BattlePassUICenter::RESOURCES) + BattlePassUICenter::kKey,
                   [](Node& node) { Key().ApplyTo(node); });
  UiTemplates::Add(std::string(BattlePassUICenter::RESOURCES) + BattlePassUICenter::kCurrency,
                   [](Node& node) { Currency().ApplyTo(node); });
  UiTemplates::Add(std::string(BattlePassUICenter::RESOURCES) + BattlePassUICenter::kBundle,
                   [](Node& node) { BundleLook().ApplyTo(node); });
  UiTemplates::Add(std::string(BattlePassUICenter::RESOURCES) + BattlePassUICenter::kOffer,
                   [](Node& node) { OfferLook().ApplyTo(node); });
}

}  // namespace boltara::BattlePass

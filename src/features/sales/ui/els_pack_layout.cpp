/*
 * Builds the card for one step of the endless sale and binds its parts to ELS_Pack_View.
 * Alternatives that exclude each other, such as chest or rewards and free or paid button, are all
 * created here in the same place, and the view switches between them. The clips that bring the
 * card in, keep it moving and take it away are added here too, under the names the view plays.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/clip/clip_player.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_animation.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "features/sales/ui/els_pack_view.h"
#include "features/shop/ui/iap_pack.h"
#include "features/shop/ui/iap_track_bundle_parasite.h"
#include "features/shop/ui/pack_cards.h"
#include "features/tracking/shop_view_tracking.h"
#include "ui/buttons/ui_button_simple_tmp.h"
#include "ui/theme/shrink_to_parent.h"
#include "ui/theme/theme.h"
#include "ui/widgets/state_marks.h"

namespace boltara {
namespace {

// ShowGoods numbers the chests from 1 in the order they are bound, so a pack's idChest of 1 to 3
// picks the picture with that number.
constexpr int kChests = 3;
constexpr int kMostRewards = 3;
constexpr ButtonOptions kButton{.width = 290, .height = 116};
constexpr Vec2 kGoodsSize{336, 200};
constexpr Vec2 kGoodsCenter{0, -120};
constexpr Vec2 kButtonCenter{0, 92};

// The chest, the row of rewards and the single reward share one centre. ShowGoods leaves the one
// that suits the pack: a chest first of all, then the row for several rewards, else the single
// one.
Element Goods(ELS_Pack_View& view) {
  const Elements chests = Repeat(kChests, [&](int i) {
    return Icon("shop/sale_chest_" + std::to_string(i + 1), 196).Bind(view._Chests);
  });
  const Elements rewards =
      Repeat(kMostRewards, [&](int) { return RewardWidget(160).Bind(view._RewardRds); });
  return Stack(kGoodsSize,
               Tappable(FIELD(view._BtnChest), Stack(Vec2(200), chests))
                   .Add(Picture("ui/badge_blue", {.width = 68})
                            .At(anchor::kTopRight, {0, -30})
                            .Add(Icon("icon/info", 42)))
                   .Bind(view._ChestsParent),
               Row({.gap = 6}, rewards).With<ShrinkToParent>().Bind(view._RewardsParent),
               RewardWidget(190).Bind(view._RewardOnly));
}

Element Padlock() {
  return Widget<UILock>("Padlock", [](UILock& lock) {
    return Stack(Vec2(96), Icon("icon/lock", 96)).Do([&lock](Node& node) {
      lock.m_AnimLock = node.Add<ClipPlayer>()
                            .Add(Clip(UILock::ALock).Scale("icon", {{0, 1}}))
                            .Add(Clip(UILock::AUnlock)
                                     .Turn("icon", {{0, 0}, {0.1f, 16}, {0.2f, -16}, {0.3f, 0}})
                                     .Scale("icon", {{0.25f, 1}, {0.4f, 1.4f}, {0.6f, 0}}));
    });
  });
}

Element Tick() {
  // Starts from nothing and overshoots a little before it settles at full size, as OutBack does.
  const auto pop = [](Node& node) {
    return tween::Scale(node, 1, 0.35f).From(0.0f).SetEase(Ease::OutBack);
  };
  return Widget<UIFinish>("Finish", [pop](UIFinish& finish) {
    return Stack(Vec2(130), Icon("icon/check", 130)
                                .With<TweenAnimation>(UIFinish::Finish, pop)
                                .Bind(finish._FinishIcon));
  });
}

// Its CanvasGroup joins the free button's in _ButtonShades, so both are greyed together.
// ShowButton gives the button and the two tracking components their product.
Element PaidButton(ELS_Pack_View& view) {
  return PriceButton(kButton)
      .With<CanvasGroup>()
      .Bind(view._ButtonShades)
      .With<IapTrack_BundleParasite>()
      .Add(Overlay().With<IapTrack_BundleParasiteOpenPopup>())
      .Bind(view._BuyIAP)
      .Bind(view._TrackIap)
      .Bind(view._TrackIapOpenPopup);
}

// The clips find their target by the name Card, which Look gives to the child of the node that
// holds the player. Idle begins at scale 1, where Spawn ends, so it can follow without a jump.
// Despawn takes 0.45 seconds and must fit in the time that the popup waits before it moves the
// other cards.
void AddClips(ClipPlayer& player) {
  player.Add(Clip(ELS_Pack_View::Spawn).Scale("Card", {{0, 0}, {0.3f, 1, Ease::OutBack}}))
      .Add(Clip(ELS_Pack_View::Idle).Scale("Card", {{0, 1}, {0.7f, 1.035f}, {1.4f, 1}}).Looping())
      .Add(Clip(ELS_Pack_View::Despawn).Scale("Card", {{0, 1}, {0.45f, 0, Ease::InBack}}));
}

}  // namespace

Element ELS_Pack_View::Look(ELS_Pack_View& view) {
  // The locked and unlocked plates are separate and fill the same area, which lets Unlock fade the
  // second in while the first still shows.
  Element card = Stack(kSize, Plate(Toned("card", Tone::Blue)).Stretch().Bind(view._Lock),
                       Plate(Toned("card", Tone::Orange)).Stretch().Alpha(1).Bind(view._Unlock),
                       Icon("ui/glow", 330).At(anchor::kTop, kGoodsCenter).Bind(view._Light),
                       Goods(view).At(anchor::kTop, kGoodsCenter),
                       Button(FIELD(view._BtnCollect), "Free", kButton)
                           .With<CanvasGroup>()
                           .Bind(view._ButtonShades)
                           .At(anchor::kBottom, kButtonCenter),
                       PaidButton(view).At(anchor::kBottom, kButtonCenter),
                       Padlock().At(anchor::kBottomRight, {-44, 138}).Bind(view._UILocks),
                       Tick().At(anchor::kBottom, kButtonCenter).Bind(view._Finish));
  return Stack(kSize, card.Name("Card")).Do([&view](Node& node) {
    view._Anim = node.Add<ClipPlayer>();
    AddClips(*view._Anim);
  });
}

}  // namespace boltara

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/key_collection/ui/keyclt_button.h"
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "ui/buttons/greyscale_image.h"
#include "ui/fly/resources_attractor.h"
#include "ui/theme/theme.h"

namespace boltara::KeyCollection {
namespace {

// As wide as the other buttons of the home screen's column. The step bar lies over the ring's foot,
// above the timer, as the other events' bars do.
constexpr Vec2 kButtonSize{184, 288};
constexpr float kTimerHeight = 56;
// Of the step bar's middle, above the button's foot.
constexpr float kBarRise = 108;
// The step's reward at the bar's end is drawn large enough for its amount to be read, and is
// touched in a square a little larger. It keeps to the button's right edge.
constexpr float kEndSide = 100, kEndTouch = 120;
constexpr float kRewardLeft = kButtonSize.x - kEndSide;
// The reward overlaps the track's end this far.
constexpr float kEndOverlap = 28;
constexpr Vec2 kBarSize{kRewardLeft + kEndOverlap, 52};
constexpr float kInset = 6;
constexpr float kCountSize = 32;
// The chest stands a little left of the middle, clear of the reward.
constexpr Vec2 kChestPlace{-12, -84};
constexpr float kChestSide = 128;
// The teaser's lock hangs on the chest, its edge on the ring's.
constexpr float kLockSide = 72;
constexpr Vec2 kLockPlace{(kButtonSize.x - kLockSide) / 2, -140};
// The stars burst out towards the middle of the screen, then fly home.
constexpr Vec2 kStarSource{380, -520};

}  // namespace

Element KeyCLTProgressLvMenu::Look(KeyCLTProgressLvMenu& bar) {
  Element end =
      Tappable(FIELD(bar._BtnRewardInfo),
               Stack(Vec2(kEndTouch),
                     Stack(Vec2(kEndSide), Icon("shop/chest", kEndSide).Bind(bar._OBChest),
                           RewardWidget(kEndSide).Bind(bar._RewardRd),
                           GrandPrize(bar._RewardGrandPrize, bar._OBGrandPrize, kEndSide))
                         .Bind(bar._OBNFinished),
                     Icon("icon/check", kEndSide - 24).Bind(bar._OBFinished)));
  return Stack({kButtonSize.x, kEndTouch},
               Plate("ui/progress_track")
                   .Size(kBarSize.x, kBarSize.y)
                   .At(anchor::kLeft, {kBarSize.x / 2, 0})
                   .Add(Plate(Toned("progress_fill", Tone::Orange))
                            .Pivot({0, 0.5f})
                            .Name("fill")
                            .Dock(anchor::kLeft, {kInset, 0})
                            .StretchY(kInset, kInset + 2),
                        Label("", {.size = kCountSize})
                            .Stretch({.left = kInset, .right = kEndOverlap, .bottom = 3})
                            .Name("value"))
                   .Name("track"),
               end.At(anchor::kRight, {-kEndSide / 2, 0}))
      .Finally([&bar](Node& node) {
        bar.m_ProgressBar = detail::FindInElement<Image>(node, "track");
        bar.m_FillBar = detail::FindInElement<Image>(node, "fill");
        bar.m_TextValue = detail::FindInElement<Text>(node, "value");
        bar.m_PaddingLeft = bar.m_PaddingRight = kInset;
        bar.m_MinValue = 0.1f;
      });
}

Element KeyCLT_Button::Look(KeyCLT_Button& button) {
  return Stack(kButtonSize, Picture("ui/medallion").Dock(anchor::kTop),
               Icon("key_collection/key_chest", kChestSide)
                   .At(anchor::kTop, kChestPlace)
                   .With<GreyscaleImage>()
                   .Bind(button.greyIms),
               Pill("", kTimerHeight).Width(172).Dock(anchor::kBottom).Bind(button.txtTime),
               Icon("icon/lock", kLockSide).At(anchor::kTop, kLockPlace).Bind(button._OBLock),
               Widget<KeyCLTProgressLvMenu>("Progress", KeyCLTProgressLvMenu::Look)
                   .At(anchor::kBottom, {0, kBarRise})
                   .Bind(button._PBTEvent)
                   .Bind(button._OBUnlock),
               Element("StarSource")
                   .At(anchor::kCenter, kStarSource)
                   .With<ResourcesAttractor>()
                   .Do([](Node& node) {
                     node.Get<ResourcesAttractor>()->BuildParts(*node.Parent(), "icon/star");
                   })
                   .Bind(button.starAttractor))
      .BlockTouches();
}

}  // namespace boltara::KeyCollection

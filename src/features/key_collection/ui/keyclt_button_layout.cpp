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

// As wide as the other buttons of the home screen's column. Its face, the ring over its timer, is
// what opens the event; the step bar hangs below it, so that its reward, which shows what the step
// pays, is touched apart from the face.
constexpr Vec2 kFaceSize{184, 216};
constexpr float kTimerHeight = 56;
// The step's reward at the bar's end is drawn large enough for its amount to be read, and is
// touched in a square a little larger. It keeps to the button's right edge.
constexpr float kEndSide = 100, kEndTouch = 120;
constexpr float kRewardLeft = kFaceSize.x - kEndSide;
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
constexpr Vec2 kLockPlace{(kFaceSize.x - kLockSide) / 2, -140};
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
  return Stack({kFaceSize.x, kEndTouch},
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
  Element face =
      Stack(kFaceSize, Picture("ui/medallion").Dock(anchor::kTop),
            Icon("key_collection/key_chest", kChestSide)
                .At(anchor::kTop, kChestPlace)
                .With<GreyscaleImage>()
                .Bind(button.greyIms),
            Pill("", kTimerHeight).Width(172).Dock(anchor::kBottom).Bind(button.txtTime),
            Icon("icon/lock", kLockSide).At(anchor::kTop, kLockPlace).Bind(button._OBLock))
          .BlockTouches();
  return Stack({kFaceSize.x, kFaceSize.y + kEndTouch}, face.Dock(anchor::kTop),
               Widget<KeyCLTProgressLvMenu>("Progress", KeyCLTProgressLvMenu::Look)
                   .Dock(anchor::kBottom)
                   .Bind(button._PBTEvent)
                   .Bind(button._OBUnlock),
               Element("StarSource")
                   .At(anchor::kCenter, kStarSource)
                   .With<ResourcesAttractor>()
                   .Do([](Node& node) {
                     node.Get<ResourcesAttractor>()->BuildParts(*node.Parent(), "icon/star");
                   })
                   .Bind(button.starAttractor));
}

}  // namespace boltara::KeyCollection

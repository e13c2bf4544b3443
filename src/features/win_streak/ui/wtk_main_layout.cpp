/*
 * Builds the main popup as a tree of elements: a dialog with a header row, a scrolling ladder and
 * two buttons. Bindings hand the nodes to WTK_Popup_Main and to the rung, bar and character
 * widgets, which animate them later. Rungs, bar and character measure their heights from the same
 * ground line, so equal values line up. The number of rows comes from the config, and the pole's
 * length and the scroll range follow from it.
 */
#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/scroll_view.h"
#include "engine/clip/clip_player.h"
#include "engine/text/text.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_animation.h"
#include "features/rewards/ui/reward_widget.h"
#include "features/win_streak/ui/balloon_character.h"
#include "features/win_streak/ui/wtk_ladder.h"
#include "features/win_streak/ui/wtk_layout_parts.h"
#include "features/win_streak/ui/wtk_popup_main.h"
#include "features/win_streak/wtk_config.h"
#include "ui/theme/theme.h"
#include "ui/widgets/image_with_text_tmp.h"
#include "ui/widgets/state_marks.h"

namespace boltara::WinStreak {
namespace {

constexpr float kDialogWidth = 1000;
constexpr float kWellPadding = 10;
// The width is what the dialog leaves after its margins and the well's padding on both sides, so
// it follows kDialogWidth.
constexpr Vec2 kViewSize{kDialogWidth - kDialogMargins - 2 * kWellPadding, 1100};
// The ladder keeps the top of the bar this high in the view, and the top rung can get there.
constexpr float kBarInView = 400;
constexpr float kHeightUnit = 215;
// Between the bottom of the content and the foot of the ladder, where the balloon stands.
constexpr float kGround = 150;
constexpr float kLaneX = 150;
constexpr float kPoleX = 300;
constexpr float kCharacterScale = 0.6f;
// A row starts half a marker left of the pole, at 235, so that the marker is centred on the pole.
// It ends 16 short of the view's right edge: 235 + (view - 251) = view - 16.
constexpr Vec2 kRowSize{kViewSize.x - kPoleX + 65 - 16, 150};
constexpr float kMarkerSide = 130;
constexpr float kRewardSide = 130;
// The lock and its count keep this far from the panel's right end, however long the count; sized
// so that "18 wins" also stays clear of the info button.
constexpr float kAheadMargin = 28;
constexpr float kLockSide = 44, kAheadText = 34;
// The 130 wide reward is centred on 105 and ends at 170, where the 96 wide info button centred on
// 218 begins.
constexpr float kInfoX = kRewardSide + 88;
constexpr Rgba kSkyTop = Rgba::Hex(0x3fa9ff);
constexpr Rgba kSkyBottom = Rgba::Hex(0xc4f0ff);

// For 10 rows: 150 + 2150 + 1100 - 400 = 3000. Scrolled fully up, the view starts at 1900, and the
// top rung at 2300 stands 400 above its lower edge.
float ContentHeight(int rows) { return kGround + kHeightUnit * rows + kViewSize.y - kBarInView; }

// The rungs that the longer set has.
int RowCount() {
  const IWTKConfig& config = Services::Get<IWTKConfig>();
  return static_cast<int>(
      std::max(config.GetMileStonesEasy().size(), config.GetMileStonesHard().size()));
}

// The streak that reaches the rung, on the pole, in its two looks.
Element Marker(Sprite plate) {
  return Stack(Vec2(kMarkerSide), Picture(std::move(plate), {.width = kMarkerSide}),
               Number("", {.size = 56}).At(anchor::kCenter, {0, 4}))
      .With<ImageWithTextTMP>();
}

Element Tick() {
  const auto pop = [](Node& node) {
    return tween::Scale(node, 1, 0.35f).From(0.0f).SetEase(Ease::OutBack);
  };
  return Widget<UIFinish>("Finish", [pop](UIFinish& finish) {
    return Stack(Vec2(110), Icon("icon/check", 110)
                                .With<TweenAnimation>(UIFinish::Finish, pop)
                                .Bind(finish._FinishIcon));
  });
}

Element RowLook(WTK_MilestoneItem& item) {
  // The panel begins 85 from the row's left edge while the marker reaches to 130, so they overlap
  // by 45.
  constexpr float kPanelLeft = kMarkerSide / 2 + 20;
  Element reward = Stack(
      Vec2(kRewardSide), RewardWidget(kRewardSide).Bind(item._SingleReward).Bind(item._ImSingle),
      Icon("icon/gift", kRewardSide - 10).Bind(item._GiftReward).Bind(item._ImGift));
  // The claim button, the tick and the lock with its count share the right end. InitItem picks
  // between them: claimable, claimed or still ahead.
  const Element panel =
      Plate("win_streak/ladder_row")
          .Size(kRowSize.x - kPanelLeft, kRowSize.y)
          .Dock(anchor::kRight)
          .Add(reward.At(anchor::kLeft, {kRewardSide / 2 + 40, 6}),
               IconButton(FIELD(item._BtnInfo), "icon/info", {.size = 96, .round = true})
                   .At(anchor::kLeft, {kInfoX, 8}),
               Button(FIELD(item._BtnClaim), "Claim", {.width = 190, .height = 104})
                   .At(anchor::kRight, {-116, 6}),
               Tick().At(anchor::kRight, {-116, 6}).Bind(item._UIFinish),
               Row({.gap = 6}, Icon("icon/lock", kLockSide),
                   Label("", {.size = kAheadText}).Bind(item._TxtAhead))
                   .Pivot(anchor::kRight)
                   .At(anchor::kRight, {-kAheadMargin, 6})
                   .Hidden()
                   .Bind(item._OBAhead));
  // The rays come before the markers so that the glow lies behind them. Both markers sit at the
  // same spot and SetStateMls shows one.
  return Stack(
      kRowSize, panel,
      Rays({.size = 340}).At(anchor::kLeft, {kMarkerSide / 2, 0}).Hidden().Bind(item._vfxPass),
      Marker("win_streak/milestone_marker")
          .At(anchor::kLeft, {kMarkerSide / 2, 0})
          .Bind(item._MLSNPass),
      Marker("win_streak/milestone_marker_reached")
          .At(anchor::kLeft, {kMarkerSide / 2, 0})
          .Hidden()
          .Bind(item._MLSPass));
}

// Rung 0 stands at 215, the height the bar has at level 1. The row is placed by its centre, which
// puts the marker's centre at 235 + 65 = 300, on the pole.
Element Rung(WTK_Popup_Main& popup, int index) {
  const float left = kPoleX - kMarkerSide / 2;
  return Widget<WTK_MilestoneItem>("Rung", RowLook)
      .At(anchor::kBottomLeft, {left + kRowSize.x / 2, kHeightUnit * static_cast<float>(index + 1)})
      .Bind(popup._MlsItems);
}

Element Bar(WTK_Popup_Main& popup, int rows) {
  // The pole starts 40 below the ground and ends 80 above the top rung; with 10 rows it runs from
  // -40 to 2230.
  const float top = kHeightUnit * static_cast<float>(rows) + 80;
  return Widget<WTK_ProgressMLS>(
             "Progress",
             [&popup, rows, top](WTK_ProgressMLS& bar) {
               // LoadProgress and UpdatingProgress calculate with these, so they are set while the
               // layout is built.
               bar._HeightUnit = kHeightUnit;
               bar._HeightMax = kHeightUnit * static_cast<float>(rows);
               // Order is depth: pole, fill, rungs, then the bubble in front. The fill's pivot is
               // at its bottom, so setting its height makes it grow upwards, and the bubble's low
               // pivot keeps nearly all of it above the bar's top.
               return Overlay(Plate("win_streak/ladder_pole")
                                  .Size(64, top + 40)
                                  .Pivot(anchor::kBottom)
                                  .At(anchor::kBottomLeft, {kPoleX, -40}),
                              Plate("win_streak/ladder_fill")
                                  .Size(36, 0)
                                  .Pivot(anchor::kBottom)
                                  .At(anchor::kBottomLeft, {kPoleX, 0})
                                  .Bind(bar._RTranfProgress),
                              Overlay(Repeat(rows, [&popup](int i) { return Rung(popup, i); })),
                              Stack(Vec2(112, 88), Picture("win_streak/bubble", {.width = 112}),
                                    Number("", {.size = 46}).At(anchor::kCenter, {0, 10}))
                                  .With<ImageWithTextTMP>()
                                  .Pivot({0.5f, 0.12f})
                                  .At(anchor::kBottomLeft, {kPoleX, 0})
                                  .Hidden()
                                  .Bind(bar._IWTScore));
             })
      .Stretch()
      .Bind(popup._ProgressMLS);
}

Element MinusLabel() {
  // MinusBalloon fades the label through its CanvasGroup, so the label cannot do without one.
  return Stack(Vec2(150), Picture("win_streak/badge", {.width = 150}),
               Number("", {.size = 84}).At(anchor::kCenter, {0, 2}))
      .With<ImageWithTextTMP>()
      .With<CanvasGroup>()
      .Hidden();
}

Element Character(WTK_Popup_Main& popup) {
  return Widget<WTK_Character>(
             "Character",
             [](WTK_Character& character) {
               // The Minus node holds the offset, because MinusBalloon resets the label itself to
               // {0, 0}. As a child of the balloon it follows the climb and takes on the 0.6
               // scale.
               return Overlay(BalloonCharacter()
                                  .Scale(kCharacterScale)
                                  .At(anchor::kBottomLeft, {kLaneX, 0})
                                  .Add(Element("Minus")
                                           .At(anchor::kTop, {150, -60})
                                           .Add(MinusLabel().Bind(character._IWTMinusBalloon)))
                                  .Bind(character._SkeCharacter));
             })
      .Stretch()
      .Bind(popup._Character);
}

Element Cloud(float width, Vec2 place) {
  return Picture("home/cloud_low", {.width = width})
      .Tint(palette::kWhite.WithAlpha(0.85f))
      .At(anchor::kBottomLeft, place);
}

Element Content(WTK_Popup_Main& popup, int rows) {
  Elements clouds;
  for (int i = 0; i < rows; i += 2) {
    // Midway between two rungs, every second row: 472.5 for i = 0, between the rungs at 365 and
    // 580, then 902.5 for i = 2, on the other side.
    const float height = kGround + kHeightUnit * (static_cast<float>(i) + 1.5f);
    clouds.push_back(Cloud(i % 4 == 0 ? 200 : 150, {i % 4 == 0 ? 110.0f : 700.0f, height}));
  }
  // Climb stops 150 short of the content's bottom, so its zero is the ground line. The hill is
  // added before it and reaches 60 above that line, behind the bar and the balloon.
  return Element("Ladder").Add(
      clouds, Plate("home/hill_near").Height(kGround + 60).StretchX().Dock(anchor::kBottom),
      Element("Climb").Stretch({.bottom = kGround}).Add(Bar(popup, rows), Character(popup)));
}

Element Ladder(WTK_Popup_Main& popup) {
  const int rows = RowCount();
  const float height = ContentHeight(rows);
  return Stack(kViewSize, Gradient(kSkyTop, kSkyBottom).Stretch(),
               Element("_SRMls")
                   .Stretch()
                   .With<ScrollView>()
                   .Do([&popup, rows, height](Node& node) {
                     Node& content = node.Get<ScrollView>()->BuildContent(kAxisY);
                     Content(popup, rows).ApplyTo(content);
                     // From the bottom, where the ladder begins.
                     content.UiRect()
                         .SetAnchors({0, 0}, {1, 0})
                         .SetPivot(anchor::kBottom)
                         .SetSizeDelta({0, height})
                         .SetAnchoredPosition({0, 0});
                   })
                   .Bind(popup._SRMls));
}

}  // namespace

void WTK_Popup_Main::Build(WTK_Popup_Main& popup) {
  popup.recyclePopup = false;
  Dialog(
      popup, {.title = "Win Streak", .close = ClosesPopup(), .width = kDialogWidth, .gap = 28},
      Row({.gap = 24}, Body("Win in a row to climb!", {.size = 42, .wrap = false}), EventTimer()),
      Well({.padding = Padding::All(kWellPadding)}, Ladder(popup)),
      Row({.gap = 40}, IconButton(FIELD(popup._BtnInfo), "icon/info"),
          Button(FIELD(popup._BtnContinue), "Play", {.width = 440})));
}

}  // namespace boltara::WinStreak

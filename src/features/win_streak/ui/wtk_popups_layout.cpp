/*
 * Builds the widget trees of the start, info and end popups. Each Build() binds the parts that the
 * popup's own code needs later to members; the rest is fixed text and pictures.
 */
#include "features/rewards/ui/game_reward_item_render.h"
#include "features/rewards/ui/reward_widget.h"
#include "features/win_streak/ui/wtk_layout_parts.h"
#include "features/win_streak/ui/wtk_popups.h"
#include "ui/theme/theme.h"

namespace boltara::WinStreak {
namespace {

constexpr float kSceneHeight = 560;
// Rewards of one kind are added together, so few kinds are ever left over.
constexpr int kRewardCells = 6;
constexpr float kRewardSide = 190;

// The icon has a fixed size and the text fills what is left of the row, so the texts of stacked
// rules start at the same x.
Element Rule(Sprite icon, std::string text) {
  return Row({.gap = 28, .padding = Padding::Sides(12, 0)}, Icon(std::move(icon), 120),
             Body(std::move(text), {.size = 40, .align = TextAlign::Left}).FillWidth())
      .FillWidth();
}

}  // namespace

// The close control and the button, which OnAwake() wires to Close(), both end in EndExit(), and
// so in the main popup.
void WTK_Popup_Start::Build(WTK_Popup_Start& popup) {
  popup.recyclePopup = false;
  Dialog(popup, {.title = "Win Streak", .close = ClosesPopup()},
         Glow(Picture("win_streak/start_scene", {.height = kSceneHeight}).Bob(), {.size = 760}),
         Body("Win levels in a row to fly the balloon up the ladder and grab its rewards!"),
         EventTimer(), Button(FIELD(popup._BtnContinue), "Let's Go!", {.width = 460}));
}

// The button closes the popup by itself, so the class needs no member or click handler for it.
void WTK_Popup_Info::Build(WTK_Popup_Info& popup) {
  popup.recyclePopup = false;
  Dialog(popup, {.title = "How to Play", .close = ClosesPopup()},
         Panel({.gap = 28, .padding = Padding::All(32)},
               Rule("win_streak/icon", "Each level you win adds 1 to your streak."),
               Rule("icon/heart_broken", "Lose or leave a level and the streak drops to 0."),
               Rule("icon/gift", "Rewards you reach stay yours: claim them on the ladder!"))
             .FillWidth(),
         Button(ClosesPopup("btnGotIt"), "Got it!", {.width = 400}));
}

// Unlike the other two dialogs, this one is given no close control, which leaves the Continue
// button as the way on.
void WTK_Popup_End::Build(WTK_Popup_End& popup) {
  popup.recyclePopup = false;
  Dialog(
      popup, {.title = "Streak Over"}, Picture("win_streak/end_scene", {.height = 440}),
      Body("The win streak has ended."),
      Column(
          {.gap = 24}, Body("Here is what you reached:"),
          Grid({.columns = 3, .cell = Vec2(kRewardSide), .gap = Vec2(24)},
               Repeat(kRewardCells,
                      [&popup](int) { return RewardWidget(kRewardSide).Bind(popup._RewardRd); })))
          .Bind(popup._GridRws),
      Body("You claimed every reward. Well played!").Hidden().Bind(popup._OBEmpty),
      Button(FIELD(popup._BtnContinue), "Continue", {.width = 460}));
}

}  // namespace boltara::WinStreak

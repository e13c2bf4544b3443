
/*
 * Builds the level scenes in code. BuildLevelScene lays the board, then a canvas with the page
 * around it, and takes from the scene's name whether this is the daily level. BuildGameScene adds
 * to the normal scene its controller, statistics, music and hard level banner, and relies on the
 * canvas made before. The widgets bind themselves to fields of the page, the switchers and the
 * controller as they are built.
 */
#include "board/scene/board_scene.h"
#include "contracts/daily_challenge.h"
#include "contracts/scene_names.h"
#include "contracts/slot_names.h"
#include "engine/audio/background_music.h"
#include "features/coins/ui/coin_counter.h"
#include "features/level_flow/game_controller.h"
#include "features/level_flow/game_stats_recorder.h"
#include "features/level_flow/ui/page_in_game.h"
#include "framework/slots/slots.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"
#include "ui/transitions/tween_steps.h"
#include "ui/widgets/fixed_texts.h"
#include "ui/widgets/hard_level_ui_switcher.h"

namespace boltara {

namespace {

// Shared by the pause button and the title, which keeps them on one line.
constexpr float kTopBarY = -104;
constexpr float kTitleWidth = 370;
constexpr Rgba kHardInk = Rgba::Hex(0x9a0f2a);

// Both looks are built on the same spot and bound to the switcher's two groups, so a level changes
// its look without a new layout.
Element LevelTitle(HardLevelUISwitcherInGame& switcher) {
  const auto title = [](Rgba outline) {
    return Title("", {.size = 76, .outline = outline})
        .MaxWidth(kTitleWidth)
        .With<TextCurrentLevel>();
  };
  // The skull hangs on the hard title rather than on the stack, so it shows and hides with that
  // title.
  const Element skull = Icon("icon/skull", 88).Rotate(10).At(anchor::kLeft, {-58, 0});
  return Stack({kTitleWidth, 110}, title(palette::kInk).Bind(switcher.groupNormalLevel),
               title(kHardInk).Add(skull).Bind(switcher.groupHardLevel));
}

// Only the hard group is bound here; a normal level keeps the board's own background.
Element HardLevelSky(HardLevelUISwitcherInGame& switcher) {
  return Overlay(
      Gradient(Rgba::Hex(0x763bac), Rgba::Hex(0xcf9bcc)).Stretch().Bind(switcher.groupHardLevel));
}

// The daily level is named by its day; the longest dates ("December 29") shrink rather than run
// under the coin counter.
Element DailyTitle() {
  return Title(IDailyChallengeService::Service().GetMonthAndDay(), {.size = 76})
      .MaxWidth(kTitleWidth)
      .Name("Title");
}

Element InGame(PageInGame& page, bool isDaily) {
  Services::Set<IPageInGame>(page);
  page.SetTransitions(TransitionSteps().Fade(0, 1, 0.25f), TransitionSteps().Fade(1, 0, 0.2f));
  // The daily page has no hard look, so a plain title stands in for the switcher.
  Element title = isDaily ? DailyTitle() : Widget<HardLevelUISwitcherInGame>("Title", LevelTitle);
  // The booster bar takes its height from the board's own constant, so the two change together,
  // and its content from whatever fills kBoosterBarSlot. The coin counter stands beside the
  // SafeRoot, not in it.
  return Overlay(
      SafeRoot(IconButton(FIELD(page.btnPause), "icon/pause").At(anchor::kTopLeft, {96, kTopBarY}),
               std::move(title).At(anchor::kTop, {0, kTopBarY}),

               Element("Boosters")
                   .Height(kBoardBoosterBarHeight)
                   .Dock(anchor::kBottom)
                   .StretchX()
                   .Do([](Node& bar) { Slots::Fill(kBoosterBarSlot, bar); })),
      CornerCoinCounter());
}

Element HardLevelBanner(Page& page) {
  page.SetTransitions(TransitionSteps().Fade(0, 1, 0.2f).Scale(1.6f, 1, 0.35f, Ease::OutBack),
                      TransitionSteps().Fade(1, 0, 0.25f).Scale(1, 1.3f, 0.25f, Ease::InQuad));
  // OutBack overshoots its end by about a tenth of the way, so on entering the scale dips from 1.6
  // to roughly 0.94 before it settles at 1. The 200 that the gradient reaches past each side keeps
  // the screen's edges covered meanwhile. It also takes the touches meant for the board.
  return Overlay(Gradient(Rgba::Hex(0x6a0a30, 0.93f), Rgba::Hex(0x2a0418, 0.93f))
                     .Stretch(Padding::All(-200))
                     .BlockTouches(),
                 Column({.gap = 20},
                        Glow(Icon("icon/skull", 380).Pulse(0.08f, 0.6f),
                             {.size = 900, .color = Rgba::Hex(0xff4a5a)}),
                        Ribbon("HARD LEVEL", Tone::Red, 200),
                        Row({.gap = 20}, Icon("icon/coin", 110),
                            Heading("Double reward!", {.size = 72, .outline = kHardInk})))
                     .At(anchor::kCenter, {0, 120}));
}

}  // namespace

void BuildLevelScene(Node& scene) {
  const bool isDaily = scene.Name() == DAILY_CHALLENGE_SCENE;
  BuildBoardScene(scene);
  // The background is looked up in what BuildBoardScene has just made, so this cannot move above
  // that call.
  if (!isDaily) {
    Mount(*scene.Find(kBoardBackgroundPath),
          Widget<HardLevelUISwitcherInGame>("Mood", HardLevelSky));
  }
  Node& canvas = AddCanvas(scene, kLevelPagesCanvas, sort_order::kPage);
  Mount(canvas, Widget<PageInGame>("PageInGame",
                                   [isDaily](PageInGame& page) { return InGame(page, isDaily); }));
}

void BuildGameScene(Node& scene) {
  Node& node = scene.AddChild("GameController");
  auto& controller = Services::Set<IGameController, IWarningQuit>(node.Add<GameController>());
  Services::Set<IGameStatRecorder>(node.Add<GameStatsRecorder>());
  // The music waits until it is told to start, instead of starting with the scene.
  controller.bgm =
      node.Add<BackgroundMusic>(SoundClip{"music_level"}, BackgroundMusic::Starts::WhenTold);

  // The result of Find is used unchecked, so the canvas must exist by now. Binding the banner
  // gives the controller the page it can show.
  Mount(*scene.Find(kLevelPagesCanvas),
        Widget<Page>("PageHardLevel", HardLevelBanner).Bind(controller.pageHardLevel));
}

}  // namespace boltara

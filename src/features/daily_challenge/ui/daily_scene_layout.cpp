/*
 * Lays out what the daily challenge adds around a level: the scene's controller with its
 * difficulty, music and intro page, and the popups for a lost and a won day. Each builder binds
 * the widgets to fields of the component that fills or animates them later. The scene builder
 * needs the level scene's pages canvas to be there already.
 */
#include "contracts/daily_challenge.h"
#include "engine/audio/background_music.h"
#include "engine/text/text.h"
#include "features/daily_challenge/daily_challenge_game_controller.h"
#include "features/daily_challenge/daily_challenge_popups.h"
#include "features/daily_challenge/daily_level_difficulty.h"
#include "features/daily_challenge/ui/daily_layouts.h"
#include "features/level_flow/ui/page_in_game.h"
#include "features/level_flow/ui/popup_win.h"
#include "ui/theme/theme.h"
#include "ui/transitions/tween_steps.h"
#include "ui/views/page.h"

namespace boltara::DailyChallenge {

namespace {

constexpr Rgba kIntroInk = Rgba::Hex(0x4a2a9c);

// Shown around the start of the day's level.
Element IntroPage(Page& page) {
  // Grows in from 1.5 times its size with a slight overshoot, and leaves by swelling to 1.2 while
  // it fades.
  page.SetTransitions(TransitionSteps().Fade(0, 1, 0.2f).Scale(1.5f, 1, 0.35f, Ease::OutBack),
                      TransitionSteps().Fade(1, 0, 0.25f).Scale(1, 1.2f, 0.25f, Ease::InQuad));
  // The backdrop reaches 200 past each edge and blocks touches, so the board beneath cannot be
  // played while the intro is up. The date is read once, as the page is built.
  return Overlay(
      Gradient(Rgba::Hex(0x3a2a8a, 0.9f), Rgba::Hex(0x1c1450, 0.9f))
          .Stretch(Padding::All(-200))
          .BlockTouches(),
      Column({.gap = 24},
             Glow(Icon("icon/calendar", 360).Bob(), {.size = 860, .color = Rgba::Hex(0xb58cf2)}),
             Ribbon("DAILY CHALLENGE", Tone::Purple, 200),
             Heading(IDailyChallengeService::Service().GetMonthAndDay(),
                     {.size = 84, .outline = kIntroInk}))
          .At(anchor::kCenter, {0, 120}));
}

}  // namespace

void BuildDailyScene(Node& scene) {
  Node& node = scene.AddChild("DailyChallengeController");
  // The daily handle answers for the difficulty in this scene; it ignores the curve passed to its
  // Init and goes by the streak.
  Services::Set<ILevelDifficultyHandle>(node.Add<DailyChallengeLevelDiffHandle>());
  auto& controller =
      Services::Set<IGameController, IWarningQuit>(node.Add<DailyChallengeGameController>());
  controller.bgm =
      node.Add<BackgroundMusic>(SoundClip{"music_level"}, BackgroundMusic::Starts::WhenTold);
  // Find's result is used unchecked, so this must run after the canvas has been added.
  Mount(*scene.Find(kLevelPagesCanvas),
        Widget<Page>("PageIntroDaily", IntroPage).Bind(controller.pageIntro));
}

void BuildLoseDailyChallenge(PopupLoseDailyChallenge& popup) {
  // The close button and Retry both close the popup; only Retry sets the flag that makes EndExit
  // start the level again instead of going home. The 0/0 stands until StartEnter writes the count.
  Dialog(popup, {.title = "Daily Challenge", .close = ClosesPopup(), .ribbon = Tone::Red},
         Glow(Icon("icon/calendar", 340).Sway(), {.color = Rgba::Hex(0xff9aa8), .sparkles = false}),
         Heading("Out of moves!"),
         Well({.gap = 24, .padding = Padding::Sides(48, 22), .direction = kAxisX},
              Icon("icon/screw", 96), Title("0/0", {.size = 80}).Bind(popup.txtPercent)),
         Body("Today's puzzle is still waiting. Try again for free!"),
         Button(FIELD(popup.btnRetry), "Retry", {.width = 520, .icon = "icon/retry"}));
}

void BuildWinDailyChallenge(PopupWin& popup) {
  // The pill is bound twice, whole as the group and by its label as the text, so hiding the group
  // for a month without a target hides the score with it.
  const Element strip = Widget<DailyWinStrip>("DailyWinStrip", [](DailyWinStrip& strip) {
    return Row({.gap = 28}, Icon("icon/calendar", 150),
               Heading("", {.size = 64}).Bind(strip.txtDay),
               CounterPill("icon/star", "", {.width = 220})
                   .Bind(strip.groupScore)
                   .Bind(strip.txtScore, "label"));
  });
  BuildWin(popup, strip, Spacer(0));
}

}  // namespace boltara::DailyChallenge

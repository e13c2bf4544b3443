/*
 * Shows three screens made from the theme's elements at two screen heights, checks that their
 * words stay within the safe area, and draws each one. Offer, Settings and Pieces only describe
 * the screens; the test at the end mounts, checks, draws and destroys them one after another.
 * Saving pictures is optional and does not change what is checked.
 */
#include <cstdlib>
#include <string>

#include "engine/canvas/visible_graphics.h"
#include "support/screenshot.h"
#include "theme_test.h"

// Every piece of the kit on a few screens. With BOLTARA_SAMPLER set to a folder they are also saved
// there as pictures, for whoever changes the kit.
namespace boltara {
namespace {

Element Offer() {
  return DialogBox({.title = "Out of holes!", .close = "btnX"},
                   Glow(Picture("booster/add_box", {.height = 380}).Bob()),
                   Body("Add a box and keep playing!"),
                   Row({.gap = 32}, AdButton("btnAds"), CoinButton("btnCoin", "100")));
}

Element Settings() {
  // Eleven cells share seven tones, so the modulo keeps the cast in range: cells 7 to 10 repeat
  // tones 0 to 3.
  const auto cell = [](int i) {
    return Card({.tone = static_cast<Tone>(i % 7), .padding = {}},
                Amount("booster/drill", "x2", 130));
  };
  // Uses the awkward cases together: an overlong title, extras above and below the frame, a list
  // in a tab, and a caption that has to wrap.
  return DialogBox(
      {.title = "A title that is rather too long",
       .close = "btnX",
       .frame = Tone::Purple,
       .ribbon = Tone::Red,
       .above = Picture("icon/crown"),
       .below = TextButton("btnLater", "Maybe later", palette::kWhite)},
      Well({}, ToggleRow("btnSound", "icon/sound", "Sound"), Divider(),
           ToggleRow("btnMusic", "icon/music", "Music"))
          .FillWidth(),
      InputBox("inputName", "Your name"),
      Tabs({{"btnAvatar", "Avatar",
             ScrollList({}, Grid({.cell = {220, 210}}, Repeat(11, cell))).Height(560)},
            {"btnFrame", "Frame", Body("Frames")}}),
      Caption("Small print wraps when it is longer than a line of the dialog that it stands in."),
      Button("btnSave", "Save"));
}

Element Pieces() {
  // There is no modulo here, so the repeat count further down must not exceed the number of tones;
  // 7 gives indices 0 to 6.
  const auto tonedButton = [](int i) {
    return Button("btnTone", "Okay", {.tone = static_cast<Tone>(i), .height = 120});
  };
  // Fitting lets this one tall column pass the check on the shorter screen too. Among the rows, a
  // bar at 0.04 of 400 has a fill of about 16, narrower than its height of 40. The toggle is made
  // by name alone, so its "on" and "off" children are set by hand.
  return FitToScreen(Column(
      {.gap = 32},
      Row({.gap = 16}, IconButton("btnPause", "icon/pause"),
          CounterPill("icon/heart", "12:40", {.plus = "btnLives"}),
          CounterPill("icon/coin", "1250", {.plus = "btnCoins"}),
          IconButton("btnGear", "icon/gear")),
      Row({}, Title("Level 12"), Heading("Heading"), Label("Label"), Number("250")),
      Row({}, CounterPill("icon/screw", "18/63", {.height = 80}), TimerPill("2d 4h"), Pill("Pill"),
          Tag("HARD", Tone::Purple)),
      Ribbon("Well done!", Tone::Blue),
      Grid({.columns = 4, .cell = {240, 120}}, Repeat(7, tonedButton)),
      Row({.gap = 40}, MedallionButton("btnGift", "icon/gift", "2d 4h").Add(RedDot()),
          IconButton("btnHammer", "booster/hammer", {.tone = Tone::Cream, .size = 190})
              .Add(Badge("3")),
          IconButton("btnBroom", "booster/broom", {.tone = Tone::Cream, .size = 190})
              .Add(Badge("+", Tone::Green)),
          IconButton("btnRetry", "icon/retry", {.tone = Tone::Orange, .size = 160, .round = true})
              .Add(Badge("120"))),
      ProgressBar({.width = 900, .amount = 0.6f, .text = "6/10"}),
      Row({}, ProgressBar({.tone = Tone::Orange, .width = 400, .height = 40, .amount = 0.04f}),
          Toggle("btnToggle")
              .Set<Node>([](Node& on) { on.SetActive(false); }, "on")
              .Set<Node>([](Node& off) { off.SetActive(true); }, "off")),
      Row({}, Bubble({}, Body("Tap a screw!")),
          DarkWell({.direction = kAxisX}, Amount("icon/coin", "500"),
                   Amount("icon/heart_infinite", "30m"))),
      Button("btnPlay", "Play", {.width = 580, .height = 220}).Pulse()));
}

void ExpectWordsOnScreen() {
  // Goes through what is visible, so the words of hidden tabs do not count.
  for (const VisibleGraphic& visible : VisibleGraphics()) {
    if (const auto* text = dynamic_cast<const Text*>(visible.graphic)) {
      // Both corners inside means the whole rectangle is inside. EXPECT goes on after a failure,
      // so one run names all the texts that stick out.
      EXPECT_TRUE(Screen::SafeArea().Contains(visible.screenRect.min) &&
                  Screen::SafeArea().Contains(visible.screenRect.max))
          << text->GetText();
    }
  }
}

TEST_F(ThemeTest, EveryPieceDrawsWithoutErrorsOnTallAndShortScreens) {
  // Built once and shown at both heights; mounting must therefore leave an element fit to be
  // mounted again.
  const std::pair<std::string, Element> screens[] = {
      {"offer", Offer()}, {"settings", Settings()}, {"pieces", Pieces()}};
  for (const int height : {2340, 1920}) {
    Screen::Resize(1080, height);
    for (const auto& [name, screen] : screens) {
      const Rgba sky = name == "pieces" ? Rgba::Hex(0x7488f2) : Rgba::Hex(0x2c2a60);
      Node& node = Show(Overlay(SolidColor(sky).Stretch(), screen));
      ExpectWordsOnScreen();
      // Drawn on each run, with or without a folder, so that drawing errors turn up in ordinary
      // runs.
      TakeScreenshot();
      // Null when the variable is unset. The files are named by screen and height, such as
      // offer2340.png; the ten frames before saving let the screen settle.
      if (const char* folder = std::getenv("BOLTARA_SAMPLER")) {
        Step(10);
        SaveScreenshot(std::string(folder) + "/" + name + std::to_string(height) + ".png");
      }
      // Otherwise the next screen would be shown on top of this one, and the words of both would
      // be checked.
      node.Destroy();
    }
  }
}

}  // namespace
}  // namespace boltara

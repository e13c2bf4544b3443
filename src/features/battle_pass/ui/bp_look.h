#pragma once

#include <optional>

#include "contracts/battle_pass.h"
#include "ui/theme/element.h"
#include "ui/theme/palette.h"

namespace boltara::BattlePass {

// What sets a season's theme apart on screen: its name, its colours and its pictures. The popups
// and templates of a theme are built from its look and kept under the theme's keys.
struct SeasonLook {
  BattlePassType type = BattlePassType::Dovez;
  const char* name = "Battle Pass";
  // The dialogs' frame and ribbon, and the main popup's own frame.
  Tone frame = Tone::Blue, ribbon = Tone::Purple;
  Tone mainFrame = Tone::Purple, mainRibbon = Tone::Orange;
  // The premium side of the track and its button, and a reached step.
  Tone premium = Tone::Purple, reached = Tone::Orange;
  const char* key = "battle_pass/key";
  const char* ticket = "battle_pass/ticket";
  // Peeps over the ribbon of a dialog that leaves room for it; none in the ordinary look.
  const char* crest = nullptr;
  // Behind a popup that fills the screen, top to bottom; the ordinary look keeps the usual one.
  std::optional<Rgba> skyTop, skyBottom;

  static const SeasonLook& Of(BattlePassType type);
};

// What peeps over a dialog's ribbon in the look, if anything.
std::optional<Element> Crest(const SeasonLook& look, float width = 360);
// A popup's own title, under the look's crest where it has one.
Element Crowned(const SeasonLook& look, Element title);

}  // namespace boltara::BattlePass

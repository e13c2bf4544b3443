/*
 * Holds the season looks as compile-time constants and turns a pass type into one of them; two
 * helpers then build title elements from the chosen look, adding a crest where it has a picture.
 */
#include "features/battle_pass/ui/bp_look.h"

#include "ui/theme/theme.h"

namespace boltara::BattlePass {
namespace {

constexpr SeasonLook kOrdinary{};

// Sun and sea: warm frames under a sea-blue ribbon, a coral key and a beach ticket.
constexpr SeasonLook kSummer{.type = BattlePassType::Summer,
                             .name = "Summer Pass",
                             .frame = Tone::Orange,
                             .ribbon = Tone::Blue,
                             .mainFrame = Tone::Orange,
                             .mainRibbon = Tone::Blue,
                             .premium = Tone::Orange,
                             .reached = Tone::Green,
                             .key = "battle_pass/key_summer",
                             .ticket = "battle_pass/ticket_summer",
                             .crest = "battle_pass/summer_sun",
                             .skyTop = Rgba::Hex(0x3cb8ea),
                             .skyBottom = Rgba::Hex(0x1c58a8)};

}  // namespace

// The constants have static storage, so callers may keep the reference or its address after the
// call. A type other than Summer gets the ordinary look.
const SeasonLook& SeasonLook::Of(BattlePassType type) {
  return type == BattlePassType::Summer ? kSummer : kOrdinary;
}

std::optional<Element> Crest(const SeasonLook& look, float width) {
  if (!look.crest) return std::nullopt;
  return Picture(look.crest, {.width = width}).Bob();
}

Element Crowned(const SeasonLook& look, Element title) {
  // The crest's lower rays tuck behind the title.
  constexpr float kCrestWidth = 300, kTuck = -70;
  const std::optional<Element> crest = Crest(look, kCrestWidth);
  // Without a crest the title goes back as it came, so no column with a negative gap wraps it.
  if (!crest) return title;
  return Column({.gap = kTuck}, *crest, std::move(title));
}

}  // namespace boltara::BattlePass

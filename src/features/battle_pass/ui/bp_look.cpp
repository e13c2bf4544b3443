#include "features/battle_pass/ui/bp_look.h"

#include "ui/theme/theme.h"

namespace boltara::BattlePass {
namespace {

constexpr float kCrestWidth = 360;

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
                             .crest = "battle_pass/summer_sun"};

}  // namespace

const SeasonLook& SeasonLook::Of(BattlePassType type) {
  return type == BattlePassType::Summer ? kSummer : kOrdinary;
}

std::optional<Element> Crest(const SeasonLook& look) {
  if (!look.crest) return std::nullopt;
  return Picture(look.crest, {.width = kCrestWidth}).Bob();
}

}  // namespace boltara::BattlePass

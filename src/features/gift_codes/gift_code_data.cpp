#include "features/gift_codes/gift_code_data.h"

#include <optional>

#include "engine/core/strings.h"
#include "engine/json/json_convert.h"

namespace boltara {

namespace {

std::optional<GiftCodeData> ReadEntry(const std::string& text) {
  try {
    return FromJsonText<GiftCodeData>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// Any other code would never be found among the used ones, and so would pay without limit.
bool CanBeRemembered(const std::string& code) {
  return !code.empty() && !code.contains(kGiftCodeSeparator);
}

}  // namespace

std::vector<GameRewardData> GiftCodeData::Rewards() const {
  std::vector<GameRewardData> rewards;
  const auto add = [&](ERewardType type, int amount) {
    if (amount > 0) rewards.push_back({.type = type, .amount = amount});
  };
  add(ERewardType::COIN, coin);
  if (remove_ads) rewards.push_back({.type = ERewardType::REMOVE_ADS});
  add(ERewardType::BOOSTER_DRILL, drill);
  add(ERewardType::BOOSTER_MAGNET, magnet);
  add(ERewardType::BOOSTER_BROOM, clean);
  add(ERewardType::BOOSTER_HAMMER, hammer);
  return rewards;
}

std::map<std::string, GiftCodeData> ParseGiftCodes(std::string_view text) {
  std::map<std::string, GiftCodeData> codes;
  for (const std::string& piece : Split(text, kGiftCodeSeparator)) {
    if (piece.empty()) continue;  // No list yet, or a separator at its end.
    const std::optional<GiftCodeData> entry = ReadEntry(piece);
    if (entry && CanBeRemembered(entry->code)) codes.emplace(entry->code, *entry);
  }
  return codes;
}

}  // namespace boltara

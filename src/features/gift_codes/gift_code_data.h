#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/game_reward_data.h"

namespace boltara {

// Stands between the codes, in the operators' list and in the list of used ones.
inline constexpr char kGiftCodeSeparator = '|';

struct GiftCodeData {
  std::vector<GameRewardData> Rewards() const;

  std::string code;
  int coin = 0;
  bool remove_ads = false;
  int drill = 0;
  int magnet = 0;
  // Brooms.
  int clean = 0;
  int hammer = 0;
};
BOOST_DESCRIBE_STRUCT(GiftCodeData, (), (code, coin, remove_ads, drill, magnet, clean, hammer))

// Reads JSON objects joined by the separator. It skips what it cannot use, and the first entry of a
// code wins.
std::map<std::string, GiftCodeData> ParseGiftCodes(std::string_view text);

}  // namespace boltara

#pragma once

#include "contracts/daily_challenge.h"
#include "contracts/pinata_party.h"
#include "devtools/console/base_cheat.h"

// The containers of the season pass, the timed events, the daily challenge and the starter pack.
// A number that shows 0 is an amount to add.
namespace boltara {

class CheatBP final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Battle Pass";
  // Kept for the season pass, which reads nothing of it yet.
  static constexpr const char* kPrefKey = "BattlePass_Cheat";
  CheatBP();
};

class CheatWinSteark final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Win Streak";
  CheatWinSteark();
};

class CheatDuckRace final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Duck Race";
  CheatDuckRace();
};

class CheatKeyCollection final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Key Collection";
  CheatKeyCollection();
};

class CheatMagicCauldron final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Magic Cauldron";
  CheatMagicCauldron();
};

// Its switch makes the pinata party count as switched on whatever the remote record says.
class CheatPinataParty final : public BaseCheat, public PinataPartyCheatSwitch {
 public:
  static constexpr const char* CheatCategory = "Pinata Party";
  CheatPinataParty();
};

// Its switch makes the daily challenge available whatever the remote value says.
class CheatDailyChallenge final : public BaseCheat, public DailyChallengeCheatSwitch {
 public:
  static constexpr const char* CheatCategory = "Daily Challenge";
  CheatDailyChallenge();
};

// Its switch offers the starter pack whatever the remote record says.
class CheatSale final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "SalePack";
  static constexpr const char* kEntriesCategory = "SalePack_StarterPack";
  // The starter pack's tiers; the last is the premium one.
  static constexpr int kFirstTier = 1;
  static constexpr int kLastTier = 4;
  CheatSale();
};

}  // namespace boltara

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/battle_pass.h"
#include "framework/config/game_config.h"
#include "framework/config/scriptable_variable.h"

namespace boltara::BattlePass {

namespace BattlePassConst {
// The name under which the pass reports to analytics, and the placement of its rewards.
inline constexpr const char* BattlePassEventName = "battle_pass";
}  // namespace BattlePassConst

// What remote configuration says of the pass. The theme applies in one month of UTC only.
struct BPRemoteConfig {
  // The theme of `year` and `months`: a member name of BattlePassType, or its number. Anything
  // else, "Normal" among them, is the ordinary theme.
  BattlePassType GetBattlePassType() const;

  bool IsEnable = false;
  int LevelUnlock = 20;
  std::string battlePassType = "Normal";
  int year = 2025;
  int months = 6;
};
BOOST_DESCRIBE_STRUCT(BPRemoteConfig, (), (IsEnable, LevelUnlock, battlePassType, year, months))

// The value asset of the remote record. Members that a text lacks keep their defaults; a text that
// is not a record leaves the value as it was, with a warning.
class ScriptableBP final : public ScriptableVariable<BPRemoteConfig> {
 public:
  static constexpr const char* FILE_NAME = "scriptable_bp";

  void ParseValue(const std::string& data) override;

 protected:
  void LoadPrefValue() override;

 private:
  std::optional<BPRemoteConfig> Read(const std::string& data) const;
};

class IBattlePassConfig {
 public:
  virtual ~IBattlePassConfig() = default;

  virtual const std::vector<BPMileStone>& GetMileStonesScriptLive() const = 0;
  virtual const std::vector<BPMileStone>& GetMileStonesScriptEvent() const = 0;
  // The products' names in the store's catalogue.
  virtual const std::string& DovezPack() const = 0;
  virtual const std::string& DovezPack2() const = 0;
  virtual const std::string& DovezPack3() const = 0;
};

// The two tracks, and the three premium products: pack 1, and pack 2 in its sale and after it.
struct BattlePassConfig final : GameConfig, IBattlePassConfig {
  static constexpr const char* CONFIG_NAME = "BattlePassConfig";

  const std::vector<BPMileStone>& GetMileStonesScriptLive() const override {
    return milestonesScriptLives;
  }
  const std::vector<BPMileStone>& GetMileStonesScriptEvent() const override {
    return milestonesScriptEvent;
  }
  const std::string& DovezPack() const override { return dovezPack; }
  const std::string& DovezPack2() const override { return dovezPack2; }
  const std::string& DovezPack3() const override { return dovezPack3; }

  // Of the ordinary theme, and of every other.
  std::vector<BPMileStone> milestonesScriptLives, milestonesScriptEvent;
  std::string dovezPack, dovezPack2, dovezPack3;
};
BOOST_DESCRIBE_STRUCT(BattlePassConfig, (),
                      (milestonesScriptLives, milestonesScriptEvent, dovezPack, dovezPack2,
                       dovezPack3))

}  // namespace boltara::BattlePass

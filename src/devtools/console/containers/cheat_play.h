#pragma once

#include <optional>
#include <string>
#include <utility>

#include "devtools/console/base_cheat.h"

// The containers that play: the level tools, the bots of the running level, and the boosters.
namespace boltara {

// "AutoTest": a range of levels, typed as "120-150", for the solvability check or the auto-test.
class CheatAutoTest final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "AutoTest";
  CheatAutoTest();

  // Both numbers, or nothing.
  static std::optional<std::pair<int, int>> ParseRange(const std::string& text);

 private:
  void Start(const std::string& scene) const;

  std::string _checkLevelData;
};

// "Gameplay": the bots and the end of the running level. The tools are looked up at every use,
// since the level's own come and go with it.
class CheatGameplay final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "Gameplay";
  CheatGameplay();
};

// "GameResources": boosters of a chosen kind, ten at a time. The choice outlasts the category.
class CheatGameResources final : public BaseCheat {
 public:
  static constexpr const char* CheatCategory = "GameResources";
  static constexpr int kBoosterAmount = 10;
  CheatGameResources();
};

}  // namespace boltara

#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/board_colors.h"
#include "engine/core/ref.h"
#include "framework/components/update_optimize_behaviour.h"

namespace boltara {

class Text;

// The texts of the difficulty overlay, apart from where they come from.
namespace stat_text {

struct Component {
  std::string name;
  float value = 0;
};

std::string Dda(float currentDifficult, const std::vector<Component>& components);
std::string LevelDifficult(float difficultRate);
// The share is cut, never rounded up: a level shows 100 only once it is complete.
std::string LevelProgress(float progress);
std::string DovezPoint(const std::map<eColorType, float>& points);

}  // namespace stat_text

// Each label reads its service anew at every refresh, and keeps its text while that is absent.
class TxtDDAStat final : public UpdateOptimizeBehaviour {
 public:
  Ref<Text> txt;

 protected:
  void DoUpdate() override;
};

class TxtLevelDifficult final : public Component {
 public:
  Ref<Text> txt;

 protected:
  void OnUpdate() override;
};

class TxtLevelProgress final : public UpdateOptimizeBehaviour {
 public:
  Ref<Text> txt;

 protected:
  void DoUpdate() override;
};

class TxtDovezPoint final : public Component {
 public:
  Ref<Text> txt;

 protected:
  void OnUpdate() override;

 private:
  std::string _str;
};

}  // namespace boltara

#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace boltara {

class Image;

// One level's picture on a LevelProgressBar.
class LevelProgressNode : public Component {
 public:
  // Both count from 0.
  void SetLevel(int myLevelIndex, int currentLevelIndex);

  float currentNodeSize = 90;
  float notCurrentNodeSize = 80;
  Ref<Node> containerCurrent;
  Ref<Image> imgLevelIcon;
};

// A strip of levels that the playing level moves along: with five nodes 1 to 5, then 6 to 10.
class LevelProgressBar : public Component {
 public:
  void UpdateBar();

  std::vector<Ref<LevelProgressNode>> nodes;

 protected:
  void OnEnable() override { UpdateBar(); }
};

}  // namespace boltara

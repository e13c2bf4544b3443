#pragma once

#include <functional>

#include "engine/canvas/pointer.h"
#include "engine/scene/component.h"

namespace boltara {

class Image;
class Text;

// A cell of a grid from which a level is chosen.
class LevelItem final : public Component, public IClickHandler {
 public:
  // The order counts from 0, the levels from 1.
  void SetData(int myOrder, int currentMaxLevel, int currentLevel);
  void SetOnClick(std::function<void(int)> handler) { _onClick = std::move(handler); }
  void OnPointerClick(const PointerEvent& pointer) override;

  Ref<Image> imgLevelIcon;
  Ref<Node> containerActive, containerLock;
  Ref<Text> txtLevelIndex;
  Rgba unlockedColor, lockedColor;

 private:
  int _myLevel = 0;
  std::function<void(int)> _onClick;
};

}  // namespace boltara

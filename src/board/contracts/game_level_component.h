#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

class IBoxCreatorService;
class IFastModeService;
class IHolesTempService;
class Level;

// What screws and obstacles have in common: the level sets them up and starts them.
class GameLevelComponent : public Component {
 public:
  virtual void InitComponent(Level& level);
  virtual void StartGame() {}

  Level& LevelContainer() const { return *_level; }

 protected:
  // Each is empty on a board that lacks it.
  Ref<IBoxCreatorService> boxCreator;
  Ref<IHolesTempService> holesTemp;
  Ref<IFastModeService> fastModeService;

 private:
  Ref<Level> _level;
};

}  // namespace boltara

#pragma once

#include <functional>
#include <vector>

#include "board/contracts/level_implement.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/services/services.h"

namespace boltara {

class ObjectPart;

class ILevelBounderService : public IService<ILevelBounderService>, public ILevelImplement {
 public:
  virtual Bounds GetBounds() const = 0;
  virtual Subscription RegisterOnBoundChanged(const Object& owner,
                                              std::function<void(const Bounds&)> listener) = 0;
};

// Keeps a box around the origin and the level's bodies, falling ones too.
class LevelBounderHandle : public Component, public ILevelBounderService {
 public:
  void SetLevel(Level& level) override;
  Bounds GetBounds() const override { return _bounds; }
  // Called every frame.
  Subscription RegisterOnBoundChanged(const Object& owner,
                                      std::function<void(const Bounds&)> listener) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Ref<Level> _level;
  Bounds _bounds;
  Signal<const Bounds&> _onBoundChanged;
};

// Keeps a box around the origin and the model parts below its node.
class LevelBounder : public Component {
 public:
  Bounds levelBounds;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::vector<Ref<ObjectPart>> _dynamicObstacles;
};

}  // namespace boltara

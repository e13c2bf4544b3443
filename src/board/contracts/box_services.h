#pragma once

#include <functional>
#include <map>
#include <span>
#include <vector>

#include "contracts/board_colors.h"
#include "contracts/game_intro.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

// Where screws go. These services exist only while a level's scene is loaded.
namespace boltara {

class Box;
class BoxSlot;
class Dovez;
class Hole;
class IColor;
class IHole;
class Level;
class Node;

// The row of box slots, and the choice of each new box.
class IBoxCreatorService : public IService<IBoxCreatorService>, public IGameIntro {
 public:
  // Also true between a box's leaving and its refill.
  virtual bool IsCreatingBox() const = 0;
  virtual bool IsDovezMovingInside() const = 0;
  virtual bool IsBoxAnimating() const = 0;
  // Tools pass -1 for a level without a number.
  virtual void SetLevel(Level& level, int levelIndex) = 0;
  virtual Task<> StartCreateBox() = 0;
  virtual bool IsFullBoxUnlocked() const = 0;
  virtual void AddMoreBox() = 0;
  virtual float DifficultRate() const = 0;
  virtual std::map<eColorType, float> ScoreByColorDict() const = 0;
  // Null when there is no such slot.
  virtual BoxSlot* GetSlot(int index) const = 0;
  virtual std::vector<Ref<Box>> GetActiveBoxes() const = 0;
  // A free hole of an open box that takes this colour and shape, or null.
  virtual IHole* GetEmptyHole(const IColor& color) const = 0;
  virtual Subscription RegisterOnNewBoxCreated(const Object& owner,
                                               std::function<void(Box&)> callback) = 0;
  virtual void DisableBoxAds() = 0;
  virtual int GetRequireMoveMin() const = 0;
};

// The row in which screws park. A hole is taken from the moment a screw takes off towards it.
class IHolesTempService : public IService<IHolesTempService>, public IGameIntro {
 public:
  virtual bool IsHoleFullDovez() const = 0;
  virtual std::vector<Ref<Hole>> GetActiveHoles() const = 0;
  virtual float GetHolesContainDovezCount() const = 0;
  virtual int GetFreeHoleCount() const = 0;
  // None when no screw of another colour is parked.
  virtual eColorType GetMostColor(std::span<const eColorType> excludeColors = {}) const = 0;
  virtual bool IsFullHoleUnlocked() const = 0;
  virtual bool IsCacheEmpty(std::span<const eColorType> excludeColors = {}) const = 0;
  virtual Task<> CleanBroom(Vec2 startScreenPoint) = 0;
  virtual Vec3 GetNextWorldPosition() const = 0;
  // Null when the row is full.
  virtual IHole* GetEmptyHole() const = 0;
  virtual bool IsDovezMovingInside() const = 0;
  virtual Task<> DrillNewHole(Vec2 startScreenPoint) = 0;
  // The row as it is drawn, for a tutorial to point at.
  virtual Node& RowNode() const = 0;
};

// The holding box, which takes the screws that must leave their place although no box wants them.
class IAwesomeBoxService : public IService<IAwesomeBoxService> {
 public:
  virtual Task<> CollectDovez(Ref<Dovez> screw) = 0;
  // It is hidden until play first needs it; its pictures are named ahead while the level loads.
  virtual void MakePicturesAhead() = 0;
};

}  // namespace boltara

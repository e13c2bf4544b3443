#pragma once

#include "engine/core/ref.h"

namespace boltara {

class IBoxCreatorService;
class IHolesTempService;
class Level;

// The player is stuck when the temporary row is full and nothing is about to change that.
class OutOfHoleChecker {
 public:
  OutOfHoleChecker(IBoxCreatorService& boxCreator, IHolesTempService& holesTemp, Level& level);

  bool CheckOutOfHole() const;

 private:
  bool IsAScrewAboutToBeHandedOn() const;

  Ref<IBoxCreatorService> _boxCreator;
  Ref<IHolesTempService> _holesTemp;
  Ref<Level> _level;
};

}  // namespace boltara

#pragma once

#include "board/contracts/booster_hooks.h"
#include "features/boosters/tools/booster_tool.h"

namespace boltara {

// Opens one more hole in the temporary row. Its clip raises "OnHit", "OnHole" and "OnEnd".
class Drill : public BoosterTool, public IDrill {
 public:
  Task<> UseDrill(Vec3 startPosition, Vec3 worldPosition) override;

  SoundClip clipHit;
  bool isHole = false;

 protected:
  void OnCreate() override;
};

}  // namespace boltara

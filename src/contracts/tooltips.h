#pragma once

#include <string>
#include <vector>

#include "contracts/game_reward_data.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "framework/services/services.h"

namespace boltara {

class Node;
class RectTransform;

// Speech bubbles. One stands on the world point pPosT, or hangs from pPosB where there is no room
// above. It goes at a drag, at a press outside itself and pBoard (which may be null), or when it is
// asked for again.
class IToolTipService : public IService<IToolTipService> {
 public:
  virtual void ShowTooltipInfo(Vec2 pPosT, Vec2 pPosB, const std::string& pContent,
                               Node* pBoard = nullptr) = 0;
  virtual void HideInfoTooltip() = 0;
  virtual void ShowTooltipRewardsInfo(Vec2 pPosT, Vec2 pPosB,
                                      const std::vector<GameRewardData>& pRewards,
                                      Node* pBoard = nullptr, const std::string& pContent = {}) = 0;
  virtual void ShowTooltipGo(Vec2 pPosT, Vec2 pPosB, const std::string& pContent, Action pOnGo,
                             Node* pBoard = nullptr) = 0;
  virtual const RectTransform& GetRectCanvas() const = 0;
  // Half the canvas's size in world units.
  virtual Vec2 GetLimit() const = 0;
  // World units to a canvas unit.
  virtual float RatioCV() const = 0;
};

}  // namespace boltara

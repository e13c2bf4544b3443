#pragma once

#include "contracts/tooltips.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace boltara {

class TooltipGo;
class TooltipInfo;
class TooltipRewardsInfo;

// Makes each of the three bubbles, under its node, when that is first needed, and shows one at a
// time.
class ToolTipManager final : public Component, public IToolTipService {
 public:
  static constexpr const char* kResourcePath = "Tooltips/";

  void ShowTooltipInfo(Vec2 pPosT, Vec2 pPosB, const std::string& pContent, Node* pBoard) override;
  void HideInfoTooltip() override;
  void ShowTooltipRewardsInfo(Vec2 pPosT, Vec2 pPosB, const std::vector<GameRewardData>& pRewards,
                              Node* pBoard, const std::string& pContent) override;
  void ShowTooltipGo(Vec2 pPosT, Vec2 pPosB, const std::string& pContent, Action pOnGo,
                     Node* pBoard) override;
  const RectTransform& GetRectCanvas() const override;
  Vec2 GetLimit() const override;
  float RatioCV() const override;

 private:
  template <class T>
  T& CreateToolTip(Ref<T>& bubble);
  // A bubble that is still coming in has not begun to watch for a touch elsewhere, and would stay.
  template <class T>
  T& Alone(Ref<T>& bubble);

  Ref<TooltipInfo> m_TooltipInfo;
  Ref<TooltipRewardsInfo> m_TooltipRwsInfo;
  Ref<TooltipGo> m_TooltipGo;
};

}  // namespace boltara

#pragma once

#include <string>

#include "contracts/tooltips.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "framework/services/needs.h"

namespace boltara {

class Text;

// A speech bubble with a text. Its node is the point that its arrow shows; the TweenAnimations on
// and below the node make it come and go.
class TooltipInfo : public Component, public Needs<IToolTipService> {
 public:
  static constexpr const char* Show = "Show";
  static constexpr const char* Hide = "Hide";

  void Init(IToolTipService& service) override { _service = service; }

  // Both hide the bubble instead, if it is showing.
  void ShowTooltip(Vec2 pPosT, Vec2 pPosB, const std::string& pContent, Node* pBoard);
  void ShowTooltip(Vec2 pPosT, Vec2 pPosB, Node* pBoard);
  virtual void HideTooltip();
  bool IsShowing() const { return m_Showed; }

  Ref<Text> m_TxtContent;
  Ref<Node> m_Bubble;
  // The bubble's one child, which is all that is drawn of it.
  Ref<Node> plate;
  Ref<Node> _ArrowTop, _ArrowDown;

 private:
  Task<> Appear(Vec2 pPosT, Vec2 pPosB, Ref<Node> board);
  void SetPosition(Vec2 pPosT, Vec2 pPosB);
  void KeepPlateOnCanvas(float left, float right, const Rect& canvas);
  Task<> HideOnTouchElsewhere(Ref<Node> board);
  bool Covers(Vec2 screenPoint, const Ref<Node>& board) const;
  void PlayAnimations(const char* id);

  Ref<IToolTipService> _service;
  bool m_Showed = false;
  TaskHandle _showing;
};

}  // namespace boltara

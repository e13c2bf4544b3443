/*
 * Shows a bubble at a point and hides it on a second call or a touch elsewhere. Showing starts one
 * task that waits a frame, lays the bubble out, places it, plays its animation and then watches
 * the pointer. Hiding clears the flag and cancels that task, so the watch ends with the bubble.
 */
#include "ui/tooltips/tooltip_info.h"

#include <algorithm>

#include "engine/canvas/layout.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/tween/tween_animation.h"

namespace boltara {
namespace {

// How far the bubble may slide along its arrow.
constexpr float kLeastPivot = 0.28f;
constexpr float kGreatestPivot = 0.67f;
constexpr float kEdgeMargin = 8;
constexpr float kDragAwayPixels = 20;

}  // namespace

void TooltipInfo::ShowTooltip(Vec2 pPosT, Vec2 pPosB, const std::string& pContent, Node* pBoard) {
  // A showing bubble keeps its text, since the call below only hides it.
  if (!m_Showed) {
    m_TxtContent->GetNode().SetActive(pContent.find_first_not_of(" \t\r\n") != pContent.npos);
    m_TxtContent->SetText(pContent);
  }
  ShowTooltip(pPosT, pPosB, pBoard);
}

void TooltipInfo::ShowTooltip(Vec2 pPosT, Vec2 pPosB, Node* pBoard) {
  if (m_Showed) {
    HideTooltip();
    return;
  }
  m_Showed = true;
  _showing = Run(Appear(pPosT, pPosB, pBoard));
}

void TooltipInfo::HideTooltip() {
  m_Showed = false;
  // Also stops an Appear that still waits for its frame and would play Show after Hide.
  _showing.Cancel();
  PlayAnimations(Hide);
}

Task<> TooltipInfo::Appear(Vec2 pPosT, Vec2 pPosB, Ref<Node> board) {
  co_await NextFrame();
  // SetPosition reads the bubble's size, which has to fit the new text first.
  Layout::Rebuild(GetNode());
  SetPosition(pPosT, pPosB);
  PlayAnimations(Show);
  co_await HideOnTouchElsewhere(board);
}

// Above its point, slid sideways to stay on the canvas; below it when its top would pass the
// canvas's top.
void TooltipInfo::SetPosition(Vec2 pPosT, Vec2 pPosB) {
  const Vec2 center = _service->GetRectCanvas().GetNode().Position();
  const Rect canvas{center - _service->GetLimit(), center + _service->GetLimit()};
  const Vec2 size = m_Bubble->UiRect().Size() * _service->RatioCV();

  float pivot = 0.5f;
  if (pPosT.x - size.x / 2 <= canvas.min.x) {
    // On a canvas that starts at 0, a bubble 400 wide at x = 130 gets 130 / 400 = 0.325 and ends
    // flush with the edge; at x = 100 the 0.25 is raised to 0.28, which leaves 12 outside for
    // KeepPlateOnCanvas.
    pivot = std::max((pPosT.x - canvas.min.x) / size.x, kLeastPivot);
  } else if (pPosT.x + size.x / 2 >= canvas.max.x) {
    pivot = std::min(1 - (canvas.max.x - pPosT.x) / size.x, kGreatestPivot);
  }
  const bool hangsBelow = pPosT.y + size.y >= canvas.max.y;
  const Vec2 point = hangsBelow ? pPosB : pPosT;

  GetNode().SetPosition({point, 0});
  // With 1 the bubble hangs from the point by its top edge, with 0 it stands on it.
  m_Bubble->UiRect().SetPivot({pivot, hangsBelow ? 1 : 0}).SetAnchoredPosition({0, 0});
  _ArrowTop->SetActive(hangsBelow);
  _ArrowDown->SetActive(!hangsBelow);
  KeepPlateOnCanvas(point.x - size.x * pivot, point.x + size.x * (1 - pivot), canvas);
}

// Next to an edge the pivot's limits leave some of the bubble outside.
void TooltipInfo::KeepPlateOnCanvas(float left, float right, const Rect& canvas) {
  const float ratio = _service->RatioCV();
  // With a ratio of 1, a left edge 12 outside gives 12 + 8 = 20, so the plate ends 8 inside; one
  // that is already 8 or more inside gives 0.
  const float shift = std::max((canvas.min.x - left) / ratio + kEdgeMargin, 0.0f) -
                      std::max((right - canvas.max.x) / ratio + kEdgeMargin, 0.0f);
  plate->UiRect().SetAnchoredPosition(plate->UiRect().AnchoredPosition() + Vec2(shift, 0));
}

Task<> TooltipInfo::HideOnTouchElsewhere(Ref<Node> board) {
  // A pointer already held when the watch begins is measured from where it is then.
  Vec2 pressPoint = Input::PointerPosition();
  while (m_Showed) {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) pressPoint = pointer;
    if ((Input::PointerDown() && !Covers(pointer, board)) ||
        (Input::PointerHeld() && glm::distance(pointer, pressPoint) > kDragAwayPixels)) {
      HideTooltip();
    }
    co_await NextFrame();
  }
}

bool TooltipInfo::Covers(Vec2 screenPoint, const Ref<Node>& board) const {
  // Without a board only the bubble's own parts count.
  bool covers = board && board->UiRect().WorldRect().Contains(screenPoint);
  GetNode().Visit([&](Node& part) { covers |= part.UiRect().WorldRect().Contains(screenPoint); });
  return covers;
}

void TooltipInfo::PlayAnimations(const char* id) {
  // Both animations scale the same node, so neither may still run when one restarts.
  TweenAnimation::KillById(GetNode(), Hide);
  TweenAnimation::KillById(GetNode(), Show);
  TweenAnimation::RestartById(GetNode(), id);
}

}  // namespace boltara

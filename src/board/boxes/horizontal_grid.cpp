/*
 * Sets out the active children by one formula, PlaceOf, either at once or in a slide, and uses it
 * again to find the spot past the last child. Inactive children take no room.
 */
#include "board/boxes/horizontal_grid.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {

std::vector<Node*> HorizontalGrid::GetActiveChilds() const {
  std::vector<Node*> active;
  std::ranges::copy_if(GetNode().Children(), std::back_inserter(active), &Node::IsActiveSelf);
  return active;
}

float HorizontalGrid::PlaceOf(size_t index, size_t count) const {
  // Three children 10 apart stand at -10, 0 and 10; two at -5 and 5.
  return space * (static_cast<float>(index) - (static_cast<float>(count) - 1) / 2);
}

void HorizontalGrid::RepositionNow() {
  const std::vector<Node*> children = GetActiveChilds();
  for (size_t i = 0; i < children.size(); ++i) {
    children[i]->SetLocalPosition(kRight * PlaceOf(i, children.size()));
  }
}

void HorizontalGrid::RepositionSmooth() {
  const std::vector<Node*> children = GetActiveChilds();
  for (size_t i = 0; i < children.size(); ++i) {
    // Otherwise an earlier slide could still pull the child to its old place.
    tween::Kill(*children[i]);
    tween::LocalMoveX(*children[i], PlaceOf(i, children.size()), kSlideSeconds);
  }
}

Vec3 HorizontalGrid::GetNextPosition() const {
  const size_t count = GetActiveChilds().size();
  // With no children this gives half a space, not the middle.
  return kRight * PlaceOf(count, count);
}

Vec3 HorizontalGrid::GetNextWorldPosition() const {
  return GetNode().TransformPoint(GetNextPosition());
}

}  // namespace boltara

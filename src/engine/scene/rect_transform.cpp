/*
 * Works out a UI node's rectangle from its parent's and its own anchors, pivot and size delta.
 * Setters that alter these go through Change, which marks sizes and poses stale from this node
 * down, and Size works its value out again when next asked. The anchored position is the node's
 * own _position, so setting it touches poses but no sizes.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/node.h"

namespace boltara {

Vec2 RectTransform::AnchoredPosition() const { return _node->_position; }

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  return Change(_anchorMin, min).Change(_anchorMax, max);
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) { return Change(_pivot, pivot); }

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) { return Change(_sizeDelta, sizeDelta); }

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  _node->Change(_node->_position, Vec3(position, _node->_position.z));
  return *this;
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // With min 10, max -10 and pivot 0.5, the size delta is -20 and the position 10 - 20 * 0.5 = 0.
  return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

RectTransform& RectTransform::Stretch(float margin) {
  return SetAnchors(Vec2(0), Vec2(1)).SetOffsets(Vec2(margin), Vec2(-margin));
}

Vec2 RectTransform::Size() const {
  if (_sizeIsStale) {
    _size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    _sizeIsStale = false;
  }
  return _size;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
  // Solves Size() for the delta at the parent's present size; between spread anchors the result
  // still changes with the parent.
  return SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

RectTransform& RectTransform::SetWidth(float width) {
  return SetSizeDelta(
      {width - ParentRect().Size().x * (_anchorMax.x - _anchorMin.x), _sizeDelta.y});
}

RectTransform& RectTransform::SetHeight(float height) {
  return SetSizeDelta(
      {_sizeDelta.x, height - ParentRect().Size().y * (_anchorMax.y - _anchorMin.y)});
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-size * _pivot, size * (1.0f - _pivot)};
}

Rect RectTransform::WorldRect() const {
  const Rect local = LocalRect();
  const Bounds world =
      Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(_node->WorldMatrix());
  return {world.min, world.max};
}

Vec3 RectTransform::WorldPoint(Vec2 fraction) const {
  return _node->TransformPoint(Vec3(Size() * (fraction - _pivot), 0));
}

Rect RectTransform::ParentRect() const {
  const Node* parent = _node->Parent();
  return parent && parent->_rect ? parent->_rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // For a parent from -100 to 100, anchors 0.25 and 0.75 and pivot 0.5, this is -100 + 200 * 0.5 =
  // 0.
  return parent.min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

RectTransform& RectTransform::Change(Vec2& field, Vec2 value) {
  if (field != value) {
    field = value;
    _node->InvalidateRect();
  }
  return *this;
}

}  // namespace boltara

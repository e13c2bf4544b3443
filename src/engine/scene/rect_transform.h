#pragma once

#include "engine/core/math.h"

namespace boltara {

class Node;

// A node's rectangle. The anchors mark a part of the parent's rectangle, (0, 0) being its bottom
// left; the size is that part's plus the size delta; and the pivot, which is the node's position,
// lies at the anchored position from the matching point of that part.
class RectTransform {
 public:
  Node& GetNode() const { return *_node; }

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }
  Vec2 SizeDelta() const { return _sizeDelta; }
  Vec2 AnchoredPosition() const;

  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
  RectTransform& SetPivot(Vec2 pivot);
  RectTransform& SetSizeDelta(Vec2 sizeDelta);
  RectTransform& SetAnchoredPosition(Vec2 position);
  // From the lower anchor to the bottom-left corner, and from the upper to the top-right.
  RectTransform& SetOffsets(Vec2 min, Vec2 max);
  // Covers the parent, less a margin.
  RectTransform& Stretch(float margin = 0);

  Vec2 Size() const;
  // Whatever the anchors are.
  RectTransform& SetSize(Vec2 size);
  RectTransform& SetWidth(float width);
  RectTransform& SetHeight(float height);

  // In the node's own space.
  Rect LocalRect() const;
  // The world x and y that the rectangle spans: pixels, on an overlay canvas.
  Rect WorldRect() const;
  // (0, 0) is the bottom-left corner, (1, 1) the top-right.
  Vec3 WorldPoint(Vec2 fraction) const;
  Vec3 WorldCenter() const { return WorldPoint(Vec2(0.5f)); }

 private:
  friend class Node;
  explicit RectTransform(Node& node) : _node(&node) {}

  Rect ParentRect() const;
  Vec2 AnchorPoint() const;
  RectTransform& Change(Vec2& field, Vec2 value);

  Node* _node;
  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{0};
  mutable Vec2 _size;
  mutable bool _sizeIsStale = true;
};

}  // namespace boltara

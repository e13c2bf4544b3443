#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Layout settles every width and then every height, so that wrapped text knows its width. A node
// keeps its own size unless a LayoutElement, a ContentSize or a stretching parent says otherwise.
// Settings are plain fields: a change shows at the end of the frame, or at Layout::Rebuild.
namespace boltara {

// Indexes a Vec2.
enum Axis { kAxisX, kAxisY };

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;

  static constexpr Padding All(float each) { return {each, each, each, each}; }
  static constexpr Padding Sides(float x, float y) { return {x, x, y, y}; }
  float Leading(Axis axis) const { return axis == kAxisX ? left : top; }
  float Total(Axis axis) const { return axis == kAxisX ? left + right : top + bottom; }
};

class Layout {
 public:
  // Lays out a node and all that is below it now, also while it is still inactive.
  static void Rebuild(Node& node);
  // Lays out everything that is active now.
  static void RebuildAll();
};

// What a node asks of the row or column that it lies in.
class LayoutElement : public Component {
 public:
  static constexpr float kUnset = -1;

  Vec2 preferred{kUnset};
  // Along the line, the node's share of the spare room; across it, anything above 0 fills.
  Vec2 flexible{0};
  // The group neither places nor counts the node.
  bool ignoreLayout = false;
};

// A component that sets the size of its node or the places of its children.
class LayoutController : public Component {
 public:
  // Unforced, it may leave alone what it has already arranged.
  virtual void Arrange(Axis axis, bool force) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Sizes its node to the node's group or text. Text that is fitted in height alone wraps at the
// node's width, and fitted both ways at max.x.
class ContentSize : public LayoutController {
 public:
  explicit ContentSize(bool fitWidth = true, bool fitHeight = true)
      : fitWidth(fitWidth), fitHeight(fitHeight) {}

  bool Fits(Axis axis) const { return axis == kAxisX ? fitWidth : fitHeight; }
  float Measure(Axis axis) const;
  void Arrange(Axis axis, bool force) override;

  bool fitWidth, fitHeight;
  Vec2 min{0};
  Vec2 max{std::numeric_limits<float>::max()};
};

// Places the active children of its node. They are moved only when the arrangement changes, so one
// may be animated away from its place.
class LayoutGroup : public LayoutController {
 public:
  // The size that the children need, with the padding.
  virtual float Measure(Axis axis) const = 0;
  void Arrange(Axis axis, bool force) final;
  // Whether the group decides where this child of its node goes.
  static bool Places(const Node& child);

  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

 protected:
  // A child's extent on one axis, measured from the left or the top edge.
  struct Slot {
    float start = 0, size = 0;
    bool operator==(const Slot&) const = default;
  };

  // One slot for each of the children.
  virtual std::vector<Slot> Plan(Axis axis, const std::vector<Node*>& children) = 0;

  std::vector<Node*> PlacedChildren() const;
  float OwnSize(Axis axis) const;
  // 0, 0.5 or 1, from the left or the top.
  float AlignmentFraction(Axis axis) const;
  // Where a block of this size starts within the padding, by the alignment.
  float StartOffset(Axis axis, float size) const;

 private:
  struct Arrangement {
    std::vector<int> childIds;
    std::vector<Slot> slots;
    bool operator==(const Arrangement&) const = default;
  };
  std::array<Arrangement, 2> _applied;
  Arrangement _planned;
  std::vector<Node*> _placed;
};

// One line of children. Where they need more room than there is, the flexible ones give way.
class LinearLayout : public LayoutGroup {
 public:
  explicit LinearLayout(Axis direction, float spacing = 0);

  float Measure(Axis axis) const override;

  Axis direction;
  float spacing;
  // Every child fills the line's breadth.
  bool stretch = false;

 protected:
  std::vector<Slot> Plan(Axis axis, const std::vector<Node*>& children) override;

 private:
  float Flexibility(const Node& child, Axis axis) const;
  float Wanted(const Node& child, Axis axis) const;
  std::vector<Slot> PlanAlong(const std::vector<Node*>& children) const;
  std::vector<Slot> PlanAcross(Axis axis, const std::vector<Node*>& children) const;
};

// Left to right, centred unless told otherwise.
class RowLayout : public LinearLayout {
 public:
  explicit RowLayout(float spacing = 0) : LinearLayout(kAxisX, spacing) {}
};

// Top to bottom, centred unless told otherwise.
class ColumnLayout : public LinearLayout {
 public:
  explicit ColumnLayout(float spacing = 0) : LinearLayout(kAxisY, spacing) {}
};

}  // namespace boltara

/*
 * Sets the sizes and places of nodes in two passes, all widths and then all heights, each going
 * from parents to children. Enabled controllers register with LayoutSystem, which arranges them in
 * the layout phase; Layout::Rebuild does the same for one subtree at once. A ContentSize sizes its
 * own node, while a LayoutGroup plans one slot per child and writes the slots to the children.
 * Sizes that depend on what lies below are measured by recursion at the time of asking, so a
 * parent can go first.
 */
#include "engine/canvas/layout.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/graphic.h"
#include "engine/core/engine.h"
#include "engine/core/global.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// Treats a disabled component as if the node had none.
template <class T>
T* Enabled(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

bool IsPlacedByParent(const Node& node) {
  return node.Parent() && Enabled<LayoutGroup>(*node.Parent()) && LayoutGroup::Places(node);
}

// Parents come before their children, and a node is sized before its children are placed.
std::vector<LayoutController*> Ranked(const std::vector<LayoutController*>& controllers) {
  std::vector<std::pair<int, LayoutController*>> ranked;
  ranked.reserve(controllers.size());
  for (LayoutController* controller : controllers) {
    int rank = dynamic_cast<LayoutGroup*>(controller) ? 1 : 0;
    // Two for each level leaves room for the group's extra one: on a root, ContentSize ranks 2 and
    // a group 3, and a ContentSize on its child ranks 4.
    for (const Node* node = &controller->GetNode(); node; node = node->Parent()) rank += 2;
    ranked.emplace_back(rank, controller);
  }
  std::ranges::sort(ranked, {}, [](const auto& entry) { return entry.first; });
  std::vector<LayoutController*> order;
  order.reserve(ranked.size());
  for (const auto& [rank, controller] : ranked) order.push_back(controller);
  return order;
}

void ArrangeInTurn(const std::vector<LayoutController*>& ranked, bool force) {
  // The axis is the outer loop because a text's height is measured from its node's present width,
  // which must be final by then.
  for (const Axis axis : {kAxisX, kAxisY}) {
    for (LayoutController* controller : ranked) controller->Arrange(axis, force);
  }
}

void ArrangeInOrder(const std::vector<LayoutController*>& controllers, bool force) {
  ArrangeInTurn(Ranked(controllers), force);
}

// The order is worked out again only when the tree has changed, which a still screen leaves alone.
class LayoutSystem : public Object {
 public:
  LayoutSystem() {
    Engine::On(Phase::Layout).Subscribe(*this, [this] { ArrangeAll(); });
  }

  void ArrangeAll() {
    // The version tells of changes to the tree, the flag of controllers that were enabled or
    // disabled. The flag starts true, so the first call ranks whatever the version is.
    if (_isChanged || _rankedAt != Node::StructureVersion()) {
      _ranked = Ranked(active);
      _rankedAt = Node::StructureVersion();
      _isChanged = false;
    }
    ArrangeInTurn(_ranked, false);
  }

  void Enable(LayoutController& controller) {
    active.push_back(&controller);
    _isChanged = true;
  }
  void Disable(LayoutController& controller) {
    // _ranked still holds the pointer, but the flag makes the next ArrangeAll rank anew before it
    // reads the list.
    std::erase(active, &controller);
    _isChanged = true;
  }

  // The enabled controllers, not owned, in the order they were enabled.
  std::vector<LayoutController*> active;

 private:
  std::vector<LayoutController*> _ranked;
  unsigned _rankedAt = 0;
  bool _isChanged = true;
};

}  // namespace

void Layout::Rebuild(Node& node) {
  std::vector<LayoutController*> controllers =
      node.GetAllInChildren<LayoutController>(Inactive::Include);
  std::erase_if(controllers, [](const LayoutController* it) { return !it->IsEnabled(); });
  ArrangeInOrder(controllers, true);
}

void Layout::RebuildAll() { Global<LayoutSystem>().ArrangeAll(); }

void LayoutController::OnEnable() { Global<LayoutSystem>().Enable(*this); }
void LayoutController::OnDisable() { Global<LayoutSystem>().Disable(*this); }

// A group goes before a graphic on the same node. The height of a graphic depends on the node's
// width at the time of the call.
float ContentSize::Measure(Axis axis) const {
  float size = 0;
  if (const auto* group = Enabled<LayoutGroup>(GetNode())) {
    size = group->Measure(axis);
  } else if (const auto* graphic = GetNode().Get<Graphic>()) {
    size = axis == kAxisX ? graphic->PreferredWidth()
                          : graphic->PreferredHeight(GetNode().UiRect().Size().x);
  }
  // The minimum is applied last, so it wins where it exceeds the maximum.
  return std::max(std::min(size, max[axis]), min[axis]);
}

void ContentSize::Arrange(Axis axis, bool /*force*/) {
  // A parent's group writes this node's size itself, and LinearLayout asks Measure for it. Setting
  // it here too would have both write the same size.
  if (!Fits(axis) || IsPlacedByParent(GetNode())) return;
  RectTransform& rect = GetNode().UiRect();
  Vec2 size = rect.Size();
  size[axis] = Measure(axis);
  if (size != rect.Size()) rect.SetSize(size);
}

bool LayoutGroup::Places(const Node& child) {
  const auto* element = Enabled<LayoutElement>(child);
  return child.IsActiveSelf() && !(element && element->ignoreLayout);
}

// Arranged again in every frame, so the lists of the last plan are kept and filled anew.
void LayoutGroup::Arrange(Axis axis, bool force) {
  std::vector<Node*>& children = _placed;
  children.clear();
  for (Node* child : GetNode().Children()) {
    if (Places(*child)) children.push_back(child);
  }
  Arrangement& arrangement = _planned;
  arrangement.slots = Plan(axis, children);
  arrangement.childIds.clear();
  // The ids make a swapped or replaced child count as a change even when the slots come out equal.
  for (const Node* child : children) arrangement.childIds.push_back(child->InstanceId());
  // Compares with the last plan applied on this axis, not with where the children are now.
  if (!force && arrangement == _applied[axis]) return;

  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& rect = children[i]->UiRect();
    const auto [start, length] = arrangement.slots[i];
    // Both axes are read before the anchors move, and the other axis's values are written back
    // with the new ones.
    Vec2 size = rect.Size();
    Vec2 position = rect.AnchoredPosition();
    size[axis] = length;
    // Slots run down from the top but y runs up, so y is negative. Start 10, length 40 and a pivot
    // of 0.5 give x = 30 or y = -30.
    position[axis] =
        axis == kAxisX ? start + length * rect.Pivot().x : -start - length * (1 - rect.Pivot().y);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
  }
  // The older arrangement lands in _planned, where the next call overwrites it.
  std::swap(_applied[axis], arrangement);
}

std::vector<Node*> LayoutGroup::PlacedChildren() const {
  std::vector<Node*> children;
  for (Node* child : GetNode().Children()) {
    if (Places(*child)) children.push_back(child);
  }
  return children;
}

float LayoutGroup::OwnSize(Axis axis) const { return GetNode().UiRect().Size()[axis]; }

float LayoutGroup::AlignmentFraction(Axis axis) const {
  constexpr int kPerRow = 3;
  const int index = std::to_underlying(childAlignment);
  // Relies on the enum going row by row: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5 / 3 =
  // 1 gives 0.5 down.
  return static_cast<float>(axis == kAxisX ? index % kPerRow : index / kPerRow) / 2;
}

float LayoutGroup::StartOffset(Axis axis, float size) const {
  // Negative when the block is too large; a centred one then sticks out equally at both ends.
  const float spare = OwnSize(axis) - padding.Total(axis) - size;
  return padding.Leading(axis) + spare * AlignmentFraction(axis);
}

LinearLayout::LinearLayout(Axis direction, float spacing) : direction(direction), spacing(spacing) {
  childAlignment = ChildAlignment::MiddleCenter;
}

float LinearLayout::Flexibility(const Node& child, Axis axis) const {
  if (stretch && axis != direction) return 1;
  const auto* element = Enabled<LayoutElement>(child);
  return element ? element->flexible[axis] : 0;
}

float LinearLayout::Wanted(const Node& child, Axis axis) const {
  const auto* element = Enabled<LayoutElement>(child);
  // A preferred size of 0 counts as set; only a negative one falls through to the node's content
  // and then to its present size.
  if (element && element->preferred[axis] >= 0) return element->preferred[axis];
  const auto* content = Enabled<ContentSize>(child);
  // Measured now, because a ContentSize leaves a node placed by a group alone and its present size
  // may be out of date.
  if (content && content->Fits(axis)) return content->Measure(axis);
  // A flexible child's present size is only what it was given last time.
  const RectTransform* rect = child.FindUiRect();
  return rect && Flexibility(child, axis) <= 0 ? rect->Size()[axis] : 0;
}

float LinearLayout::Measure(Axis axis) const {
  float size = 0;
  int placed = 0;
  for (const Node* child : GetNode().Children()) {
    if (!Places(*child)) continue;
    ++placed;
    const float wanted = Wanted(*child, axis);
    size = axis == direction ? size + wanted : std::max(size, wanted);
  }
  // Without children there are no gaps, and the count less one would subtract a spacing.
  if (axis == direction && placed > 0) size += spacing * static_cast<float>(placed - 1);
  return size + padding.Total(axis);
}

std::vector<LayoutGroup::Slot> LinearLayout::Plan(Axis axis, const std::vector<Node*>& children) {
  return axis == direction ? PlanAlong(children) : PlanAcross(axis, children);
}

std::vector<LayoutGroup::Slot> LinearLayout::PlanAlong(const std::vector<Node*>& children) const {
  std::vector<Slot> slots;
  // Starts one spacing short, so that n children add n - 1 gaps.
  float needed = -spacing;
  float shares = 0;
  for (const Node* child : children) {
    slots.push_back({.size = Wanted(*child, direction)});
    needed += slots.back().size + spacing;
    shares += Flexibility(*child, direction);
  }
  const float spare = OwnSize(direction) - padding.Total(direction) - needed;
  float start = shares > 0 ? padding.Leading(direction) : StartOffset(direction, needed);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // In a room of 300, two children wanting 100 each with shares 1 and 3 get 25 and 75 more.
    // Negative spare shrinks them in the same proportion, down to 0 at the least.
    const float extra = shares > 0 ? spare * Flexibility(*children[i], direction) / shares : 0;
    slots[i] = {start, std::max(slots[i].size + extra, 0.0f)};
    start += slots[i].size + spacing;
  }
  return slots;
}

std::vector<LayoutGroup::Slot> LinearLayout::PlanAcross(Axis axis,
                                                        const std::vector<Node*>& children) const {
  const float breadth = std::max(OwnSize(axis) - padding.Total(axis), 0.0f);
  std::vector<Slot> slots;
  for (const Node* child : children) {
    // Each child is aligned on its own here, not as part of a block. Any flexibility above 0 takes
    // the full breadth.
    const float size = Flexibility(*child, axis) > 0 ? breadth : Wanted(*child, axis);
    slots.push_back({StartOffset(axis, size), size});
  }
  return slots;
}

}  // namespace boltara

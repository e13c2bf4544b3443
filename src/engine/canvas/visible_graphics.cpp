/*
 * Flattens the node trees of all root canvases into one back-to-front list of graphics, each with
 * the sorting, clip, alpha and touch state gathered from its ancestors. CollectVisibleGraphics
 * puts the roots in order, and a CanvasWalk for each goes down depth first, handing every child
 * its own copy of the inherited state. Canvases with a world camera are walked first, so the list
 * has two stretches, which are sorted apart. The methods of VisibleGraphic then judge an entry by
 * the values stored in it.
 */
#include "engine/canvas/visible_graphics.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/rect_clip.h"
#include "engine/canvas/shine.h"
#include "engine/core/global.h"
#include "engine/render/enabled_list.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// Wide enough that intersecting a clip with it leaves that clip as it was. IsClipped compares with
// this exact value.
constexpr Rect kNoClip{Vec2(-1e9f), Vec2(1e9f)};
// How far, in screen pixels, a graphic that may overhang its rectangle is taken to do so.
constexpr float kOverhang = 400;
constexpr float kLeastVisibleAlpha = 1 / 512.0f;

enum class Role { None, Graphic, Group, Clip, Shine, Canvas };

// Asking each component what it is, five times a frame over, would be most of the walk's cost.
class RoleCache {
 public:
  // typeid of a reference gives the object's own class, so the casts in Find run once per class
  // and later components of that class cost one lookup.
  Role Of(const Component& component) {
    const auto [entry, isNew] = _roles.try_emplace(&typeid(component));
    if (isNew) entry->second = Find(&component);
    return entry->second;
  }

 private:
  static Role Find(const Component* component) {
    if (dynamic_cast<const Graphic*>(component)) return Role::Graphic;
    if (dynamic_cast<const CanvasGroup*>(component)) return Role::Group;
    if (dynamic_cast<const RectClip*>(component)) return Role::Clip;
    if (dynamic_cast<const Shine*>(component)) return Role::Shine;
    return dynamic_cast<const Canvas*>(component) ? Role::Canvas : Role::None;
  }

  std::unordered_map<const std::type_info*, Role> _roles;
};

// Adding up absolute axes keeps min below max even for a mirrored or turned node. A rect (0,
// 0)-(10, 20) under scale 2 and offset (100, 50) has center (110, 70) and extents (10, 20), so the
// box is (100, 50)-(120, 90).
Rect BoxAround(const Rect& rect, const Mat4& matrix) {
  const Vec2 right(matrix[0]), up(matrix[1]), half = glm::abs(rect.Size()) / 2.0f;
  const Vec2 center = Vec2(matrix[3]) + right * rect.Center().x + up * rect.Center().y;
  const Vec2 extents = glm::abs(right) * half.x + glm::abs(up) * half.y;
  return {center - extents, center + extents};
}

bool IsInsideOut(const Rect& rect) { return rect.min.x > rect.max.x || rect.min.y > rect.max.y; }

class CanvasWalk {
 public:
  CanvasWalk(const Canvas& canvas, std::vector<VisibleGraphic>& graphics)
      : _canvas(canvas), _graphics(graphics) {
    if (canvas.WorldCamera()) _worldToScreen = glm::inverse(canvas.ScreenToWorld());
  }

  void Run() { Visit(_canvas.GetNode(), {.sortOrder = _canvas.sortOrder}); }

 private:
  // What a node takes over from those above it.
  struct Inherited {
    int sortOrder = 0;
    Rect clip = kNoClip;
    float alpha = 1;
    bool takesTouches = true;
    bool greyscale = false;
  };

  // The state comes by value, so changes reach this node and its subtree but not its siblings. All
  // components are read before any graphic is added, so a group counts even when it stands after
  // the graphic.
  void Visit(Node& node, Inherited state) {
    const Shine* shine = nullptr;
    bool hasGraphic = false, clips = false;
    for (Component* component : node.Components()) {
      const Role role = _roles.Of(*component);
      // Must come before the general skip below: a disabled canvas hides its whole subtree,
      // whereas other disabled components merely have no effect.
      if (role == Role::Canvas && !component->IsEnabled()) return;
      if (!component->IsActiveAndEnabled()) continue;
      if (role == Role::Canvas) Apply(*static_cast<Canvas*>(component), state);
      if (role == Role::Group) Apply(*static_cast<CanvasGroup*>(component), state);
      if (role == Role::Shine) shine = static_cast<Shine*>(component);
      hasGraphic |= role == Role::Graphic;
      clips |= role == Role::Clip;
    }
    // Done before the node's own clip is applied, so a RectClip bounds its descendants but not the
    // graphics beside it.
    if (hasGraphic) AddGraphics(node, state, shine);
    if (clips) {
      state.clip = Intersection(state.clip, BoxAround(node.UiRect().LocalRect(), ToScreen(node)));
    }
    for (Node* child : node.Children()) {
      if (child->IsActiveSelf()) Visit(*child, state);
    }
  }

  // A canvas with its own sorting escapes the clips above it, yet keeps the inherited alpha,
  // touches and greyscale.
  static void Apply(const Canvas& canvas, Inherited& state) {
    if (!canvas.overrideSorting) return;
    state.sortOrder = canvas.sortOrder;
    state.clip = kNoClip;
  }

  // Nested groups multiply, so 0.5 within 0.5 gives 0.25. A group can switch touches off or
  // greyscale on for its subtree, and none below can undo that.
  static void Apply(const CanvasGroup& group, Inherited& state) {
    state.alpha *= Clamp01(group.alpha);
    state.takesTouches &= group.blocksRaycasts;
    state.greyscale |= group.greyscale;
  }

  Mat4 ToScreen(const Node& node) const {
    return _worldToScreen ? *_worldToScreen * node.WorldMatrix() : node.WorldMatrix();
  }

  void AddGraphics(Node& node, const Inherited& state, const Shine* shine) {
    const Rect rect = node.UiRect().LocalRect();
    const Mat4 toScreen = ToScreen(node);
    const Rect screenRect = BoxAround(rect, toScreen);
    const Rect window = Intersection(state.clip, _screen);
    for (Component* component : node.Components()) {
      if (!component->IsActiveAndEnabled() || _roles.Of(*component) != Role::Graphic) continue;
      auto* graphic = static_cast<Graphic*>(component);
      // A box that ends at x = -300 is kept if its graphic may overhang, since -300 + 400 reaches
      // the screen. The stored screenRect stays unwidened.
      const float reach = graphic->StaysInsideRect() ? 0 : kOverhang;
      if (IsInsideOut(Intersection(window, {screenRect.min - reach, screenRect.max + reach}))) {
        continue;
      }
      // The list's size before the append serves as treeOrder, which is thus unique across all
      // canvases and puts parents before children.
      _graphics.push_back({graphic, &_canvas, state.sortOrder, _graphics.size(), toScreen, rect,
                           screenRect, state.clip, state.alpha * graphic->CrossFadedAlpha(),
                           state.takesTouches && graphic->raycastTarget,
                           state.greyscale || graphic->greyscale, shine});
    }
  }

  const Canvas& _canvas;
  std::vector<VisibleGraphic>& _graphics;
  RoleCache& _roles = Global<RoleCache>();
  Rect _screen{Vec2(0), Screen::Size()};
  std::optional<Mat4> _worldToScreen;
};

// Of equals, the older canvas comes first.
std::vector<const Canvas*> RootsInOrder() {
  std::vector<const Canvas*> roots;
  for (const Canvas* canvas : EnabledList<Canvas>::All()) {
    if (canvas->IsRoot()) roots.push_back(canvas);
  }
  const auto rank = [](const Canvas* canvas) {
    // False sorts before true, so canvases with a world camera lead. CollectVisibleGraphics relies
    // on this to split the list.
    return std::tuple(!canvas->WorldCamera(), canvas->sortOrder, canvas->InstanceId());
  };
  std::sort(roots.begin(), roots.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
  return roots;
}

void SortByOrder(std::vector<VisibleGraphic>::iterator first,
                 std::vector<VisibleGraphic>::iterator last) {
  // No two entries share a treeOrder, so an unstable sort still gives one fixed result. An
  // overriding canvas of order 5 inside a root of order 0 lands after a whole root of order 3.
  const auto isEarlier = [](const VisibleGraphic& a, const VisibleGraphic& b) {
    return std::pair(a.sortOrder, a.treeOrder) < std::pair(b.sortOrder, b.treeOrder);
  };
  if (!std::is_sorted(first, last, isEarlier)) std::sort(first, last, isEarlier);
}

}  // namespace

bool VisibleGraphic::Contains(Vec2 screenPoint) const {
  if (!clip.Contains(screenPoint)) return false;
  // Takes the point back into the node's space, so a turned graphic is tested by its true shape
  // and not by screenRect. A node scaled to nothing has no inverse and contains no point.
  const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
  return glm::determinant(axes) != 0 &&
         rect.Contains(glm::inverse(axes) * (screenPoint - Vec2(toScreen[3])));
}

bool VisibleGraphic::IsClipped() const { return clip != kNoClip; }

bool VisibleGraphic::IsDrawn() const {
  const bool hasArea = toScreen[0].x * toScreen[1].y != toScreen[0].y * toScreen[1].x;
  return alpha >= kLeastVisibleAlpha && hasArea && !graphic->IsClear();
}

bool VisibleGraphic::CoversScreen() const {
  constexpr float kRounding = 0.05f;  // Pixels.
  const auto holdsScreen = [](const Rect& area) {
    return area.Contains(Vec2(kRounding)) && area.Contains(Screen::Size() - kRounding);
  };
  // screenRect is only a bounding box, which a tilted graphic would not fill, so any turn rules
  // covering out.
  const bool isUpright = toScreen[0].y == 0 && toScreen[1].x == 0;
  return alpha >= 1 && isUpright && graphic->IsOpaque() && holdsScreen(screenRect) &&
         holdsScreen(clip);
}

Mat4 ToScreen(const Node& node) {
  const Canvas* canvas = Canvas::RootOf(node);
  if (!canvas || !canvas->WorldCamera()) return node.WorldMatrix();
  return glm::inverse(canvas->ScreenToWorld()) * node.WorldMatrix();
}

std::vector<VisibleGraphic> VisibleGraphics() {
  std::vector<VisibleGraphic> graphics;
  CollectVisibleGraphics(graphics);
  return graphics;
}

void CollectVisibleGraphics(std::vector<VisibleGraphic>& graphics) {
  Canvas::FitAll();
  graphics.clear();
  std::size_t firstOverlay = 0;
  for (const Canvas* root : RootsInOrder()) {
    CanvasWalk(*root, graphics).Run();
    if (root->WorldCamera()) firstOverlay = graphics.size();
  }
  // Sorted apart so that a world canvas of order 10 still comes before an overlay of order 0.
  SortByOrder(graphics.begin(), graphics.begin() + firstOverlay);
  SortByOrder(graphics.begin() + firstOverlay, graphics.end());
}

}  // namespace boltara

/*
 * Builds the answer to "look" as Json by reading the scenes, the canvases and the board as they
 * stand. DescribeGame puts the sections together, and DescribeBoard and DescribeButtons fill
 * theirs from the helpers above them. The engine's screen points have y pointing up, so the
 * geometry is worked out in those, and a position is flipped in At or Area just before it is
 * written. For a button two rectangles are compared: where it is drawn, taken from its own node,
 * and where touches reach it, taken from the visible graphics that lead to it.
 */
#include "driver/look.h"

#include <limits>
#include <unordered_map>

#include "board/boxes/box.h"
#include "board/boxes/hole.h"
#include "board/contracts/box_services.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/picking/pick_dovez_handle.h"
#include "contracts/game_controller.h"
#include "contracts/global_data.h"
#include "contracts/level_progress.h"
#include "contracts/scene_names.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/for_developers.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/view_name.h"
#include "engine/canvas/visible_graphics.h"
#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/text/visible_texts.h"
#include "features/level_flow/ui/loading_view.h"
#include "ui/popups/popups.h"
#include "ui/toolkit.h"

namespace boltara {
namespace {

// Takes a point with y up. Rounding comes after the flip, so what is written are whole pixels from
// the top.
Json At(Json entry, Vec2 screenPoint) {
  const Vec2 point = FlipY(screenPoint);
  return entry.Set("x", std::lround(point.x)).Set("y", std::lround(point.y));
}

// How far a length of one unit upwards in the node's own space reaches on the screen.
float ScreenScale(const Node& node) { return glm::length(Vec2(ToScreen(node) * Vec4(0, 1, 0, 0))); }

// Each of the four corners is transformed, since under a rotation any of them may become an
// extreme. The box starts inside out, so that the first corner sets both of its ends.
Rect BoxAround(const Rect& rect, const Mat4& toScreen) {
  const Vec2 corners[] = {rect.min, rect.max, {rect.min.x, rect.max.y}, {rect.max.x, rect.min.y}};
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2& corner : corners) {
    const Vec2 point(toScreen * Vec4(corner, 0, 1));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

// Rectangles that do not meet give one of no size instead of an inverted one: along an axis, 0 to
// 10 and 20 to 30 give a min of 20 and a max of max(20, 10) = 20.
Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

// The gap between the two is covered as well, and a rectangle of no size still stretches the
// result to its place.
Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// A rectangle as the driver counts: from the top left.
Json Area(const Rect& rect) {
  // With y up, the top edge is max.y. On a screen 2340 high, a rectangle from (100, 200) to (300,
  // 260) becomes x 100, y 2080, w 200, h 60.
  const Vec2 topLeft = FlipY({rect.min.x, rect.max.y});
  return Json::Object({{"x", std::lround(topLeft.x)},
                       {"y", std::lround(topLeft.y)},
                       {"w", std::lround(rect.Size().x)},
                       {"h", std::lround(rect.Size().y)}});
}

// Below a developers' tool, or anywhere while a developers' scene is loaded.
bool IsForDevelopers(const Node& node) {
  const auto isMarked = [](const Node* root) { return root->Get<ForDevelopers>() != nullptr; };
  return node.GetInParents<ForDevelopers>() != nullptr ||
         std::ranges::any_of(Scenes::Roots(), isMarked);
}

// The scene that was loaded last, leaving out those that only hold services.
std::string SceneName() {
  // This stays the answer while there are no roots but the resident ones.
  std::string name = BOOT_SCENE;
  for (const Node* root : Scenes::Roots()) {
    const bool isResident =
        root->Name() == SERVICE_SCENE || root->Name() == MAIN_SCENE || root->Name() == "KeepAlive";
    if (!isResident) name = root->Name();
  }
  return name;
}

// Without a popup container the answer is an empty array, the same as with no popup open.
Json DescribePopups() {
  Json names = Json::Array();
  if (const IPopupContainer* stack = IPopupContainer::TryGet()) {
    for (const Popup* popup : stack->ActivePopups()) names.Push(TypeName(typeid(*popup)));
  }
  return names;
}

Json DescribeTexts() {
  Json texts = Json::Array();
  for (const auto& [text, center] : VisibleTexts()) {
    // The font size is in the node's own units: 80 under a scale of 0.5 is 40 pixels on the
    // screen.
    const float height = text->Geometry().fontSize * ScreenScale(text->GetNode());
    // "h" rounds; "size" is what a floor is held to.
    texts.Push(At(Json::Object({{"text", text->PlainText()}}), center)
                   .Set("h", std::lround(height))
                   .Set("size", height)
                   .Set("developer", IsForDevelopers(text->GetNode())));
  }
  return texts;
}

// The class of the view comes first. A ViewName marker counts only where ViewOf finds no view, and
// with neither the name is empty.
std::string ViewNameOf(const Node& button) {
  if (const View* view = ViewOf(button)) return TypeName(typeid(*view));
  const auto* marker = button.GetInParents<ViewName>();
  return marker ? marker->name : "";
}

// Texts below the button are joined by single spaces, and empty ones add none: "Play", "" and "12"
// give "Play 12".
std::string LabelOf(const Node& button) {
  std::string label;
  for (const Text* text : button.GetAllInChildren<Text>()) {
    if (!text->PlainText().empty()) label += (label.empty() ? "" : " ") + text->PlainText();
  }
  return label;
}

// Climbs from the touched node itself, so the nearest enabled handler gets the click. A disabled
// handler is passed over, and one further up may then be found.
const Node* ClickedBy(const Node& touched) {
  for (const Node* node = &touched; node; node = node->Parent()) {
    for (const Component* component : node->Components()) {
      if (component->IsEnabled() && dynamic_cast<const IClickHandler*>(component)) return node;
    }
  }
  return nullptr;
}

struct TouchArea {
  // The box around all of the screen that a touch would carry to the button, covered or not.
  Rect area;
  // Where it can be seen at all: the screen, or less of it inside a scrolling list.
  Rect window;
};

// Keyed by the button, not by the graphic: a button's background and its icon may both carry
// touches to it, and their parts are joined into one entry. A button that no such graphic leads to
// has no entry.
std::unordered_map<const Node*, TouchArea> TouchAreas() {
  const Rect screen{Vec2(0), Screen::Size()};
  std::unordered_map<const Node*, TouchArea> areas;
  for (const VisibleGraphic& graphic : VisibleGraphics()) {
    const Node* button = graphic.takesTouches ? ClickedBy(graphic.graphic->GetNode()) : nullptr;
    if (!button) continue;
    // The clip may reach beyond the screen, so it is cut to the screen before the graphic is cut
    // to it.
    const Rect window = Intersection(graphic.clip, screen);
    const Rect part = Intersection(graphic.screenRect, window);
    // An entry that exists is left alone by try_emplace, which is why the later graphics are
    // merged by hand.
    const auto [found, isNew] = areas.try_emplace(button, TouchArea{part, window});
    if (!isNew)
      found->second = {Union(found->second.area, part), Union(found->second.window, window)};
  }
  return areas;
}

// In pixels. Edges that differ by no more than this count as equal.
constexpr float kRounding = 0.5f;

bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min + kRounding)) &&
         glm::all(glm::greaterThanEqual(outer.max + kRounding, inner.max));
}

// Cut by the edge of a scrolling list that can still move it in, so that it is touched over all of
// its drawing once scrolled. A list at its end that cuts a button cuts it for good.
bool IsClipped(const Node& button, const Rect& window, const Rect& drawn) {
  if (Encloses(window, drawn)) return false;
  const auto* list = button.GetInParents<ScrollView>();
  if (!list) return true;
  constexpr float kAtEnd = 0.001f;
  const Vec2 at = list->NormalizedPosition();
  for (const Axis axis : {kAxisX, kAxisY}) {
    // Along an axis where the content fits its viewport there is nothing to scroll, so a cut there
    // cannot be mended by the list.
    if (list->content->UiRect().Size()[axis] <= list->Viewport().UiRect().Size()[axis]) continue;
    // (0, 0) shows the content's bottom left, and the screen's y points up here.
    if (drawn.min[axis] + kRounding < window.min[axis] && at[axis] > kAtEnd) return true;
    // Cut at the top or right: scrolling towards 1 would bring it in. At 0.4 there is way left to
    // go, at 0.9995 there is none.
    if (drawn.max[axis] > window.max[axis] + kRounding && at[axis] < 1 - kAtEnd) return true;
  }
  return false;
}

// Needs a main camera, and a picker as soon as one screw is idle, since both are used unchecked.
Json DescribeScrews(const Level& level) {
  const Camera& camera = *Camera::Main();
  const PickDovezHandle* picker = Scenes::Find<PickDovezHandle>();
  Json screws = Json::Array();
  for (size_t id = 0; id < level.Screws().size(); ++id) {
    // The id is the place in the level's list. Empty places are skipped but still counted, so the
    // other screws keep their ids.
    const Dovez* screw = level.Screws()[id].Get();
    if (!screw) continue;
    const bool isIdle = screw->State() == DovezState::Idle;
    // A point exists only for an idle screw, while picking is allowed, and where PickPoint finds
    // one.
    auto point = isIdle && picker->CanPick() ? DovezExtension::PickPoint(*screw) : std::nullopt;
    // A tap there would land on the interface, so the screw is not tappable. Its position then
    // falls back to the projected head, which is written for screws that cannot be tapped too.
    if (point && MouseUtility::IsOverUI(*point)) point.reset();
    Json entry = At(Json::Object({{"id", id},
                                  {"color", EnumName(screw->Color())},
                                  {"shape", EnumName(screw->Shape())},
                                  {"state", EnumName(screw->State())}}),
                    point.value_or(Vec2(camera.WorldToScreenPoint(screw->HeadPoint()))));
    entry.Set("tappable", point.has_value());
    entry.Set("blocked", isIdle && (screw->IsBlockedByBlocker() || screw->IsBlocked()));
    screws.Push(std::move(entry));
  }
  return screws;
}

Json DescribeBoxes() {
  Json boxes = Json::Array();
  for (const Ref<Box>& box : IBoxCreatorService::Service().GetActiveBoxes()) {
    const auto isFilled = [](const Ref<Hole>& hole) { return hole->IsLinked(); };
    // A completed box is reported as full below, whatever this count says.
    const int filled = static_cast<int>(std::ranges::count_if(box->holes, isFilled));
    boxes.Push(Json::Object({{"color", EnumName(box->Color())},
                             {"holes", box->holes.size()},
                             {"filled", box->IsCompleted() ? Json(box->holes.size()) : filled}}));
  }
  return boxes;
}

Json DescribeBoard() {
  const Level* level = Services::TryGet<Level>();
  const auto* progress = Services::TryGet<ILevelProgress>();
  // "board" is an empty Json until there is a level whose progress has counted its screws.
  if (!level || !progress || progress->TotalDovezCount() == 0) return {};
  return Json::Object({{"level", GlobalData::PlayingLevel()},
                       {"id", level->GetNode().Name()},
                       {"hard", GlobalData::IsHardLevel()},
                       {"progress", progress->GetLevelProgress()},
                       {"free_holes", IHolesTempService::Service().GetFreeHoleCount()},
                       {"boxes", DescribeBoxes()},
                       {"screws", DescribeScrews(*level)}});
}

}  // namespace

// Its own inverse, so one function serves both directions: on a screen 2340 high, 100 becomes
// 2240, and 2240 becomes 100.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

Json DescribeButtons() {
  Json buttons = Json::Array();
  // Worked out once for the whole list, as it walks over the visible graphics.
  const std::unordered_map<const Node*, TouchArea> touchAreas = TouchAreas();
  for (const auto& [node, point] : EventSystem::Clickables()) {
    // The full rectangle of the node, cut neither by a list nor by the screen. IsClipped compares
    // it with the window, which is cut by both.
    const Rect drawn = BoxAround(node->UiRect().LocalRect(), ToScreen(*node));
    const auto found = touchAreas.find(node);
    // A clickable node that no visible graphic carries touches to gets a default TouchArea.
    const TouchArea touch = found == touchAreas.end() ? TouchArea{} : found->second;
    buttons.Push(
        At(Json::Object(
               {{"name", node->Name()}, {"view", ViewNameOf(*node)}, {"text", LabelOf(*node)}}),
           point)
            .Set("w", std::lround(drawn.Size().x))
            .Set("h", std::lround(drawn.Size().y))
            .Set("touch", Area(touch.area))
            .Set("clipped", IsClipped(*node, touch.window, drawn))
            .Set("developer", IsForDevelopers(*node)));
  }
  return buttons;
}

Json DescribeGame() {
  const IGameController* controller = IGameController::TryGet();
  // Frame 0 counts as loading even with no LoadingView about, and "state" is an empty Json while
  // there is no controller.
  return Json::Object({{"frame", Time::Frame()},
                       {"scene", SceneName()},
                       {"state", controller ? Json(EnumName(controller->State())) : Json()},
                       {"loading", Time::Frame() == 0 || Scenes::Find<LoadingView>() != nullptr},
                       {"errors", Log::ErrorCount()},
                       {"popups", DescribePopups()},
                       {"texts", DescribeTexts()},
                       {"buttons", DescribeButtons()},
                       {"board", DescribeBoard()}});
}

}  // namespace boltara

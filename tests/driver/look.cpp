#include "driver/look.h"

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
#include "engine/canvas/view_name.h"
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

Json At(Json entry, Vec2 screenPoint) {
  const Vec2 point = FlipY(screenPoint);
  return entry.Set("x", std::lround(point.x)).Set("y", std::lround(point.y));
}

// The scene that was loaded last, leaving out those that only hold services.
std::string SceneName() {
  std::string name = BOOT_SCENE;
  for (const Node* root : Scenes::Roots()) {
    const bool isResident =
        root->Name() == SERVICE_SCENE || root->Name() == MAIN_SCENE || root->Name() == "KeepAlive";
    if (!isResident) name = root->Name();
  }
  return name;
}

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
    texts.Push(At(Json::Object({{"text", text->PlainText()}}), center));
  }
  return texts;
}

std::string ViewNameOf(const Node& button) {
  if (const View* view = ViewOf(button)) return TypeName(typeid(*view));
  const auto* marker = button.GetInParents<ViewName>();
  return marker ? marker->name : "";
}

std::string LabelOf(const Node& button) {
  std::string label;
  for (const Text* text : button.GetAllInChildren<Text>()) {
    if (!text->PlainText().empty()) label += (label.empty() ? "" : " ") + text->PlainText();
  }
  return label;
}

Json DescribeScrews(const Level& level) {
  const Camera& camera = *Camera::Main();
  const PickDovezHandle* picker = Scenes::Find<PickDovezHandle>();
  Json screws = Json::Array();
  for (size_t id = 0; id < level.Screws().size(); ++id) {
    const Dovez* screw = level.Screws()[id].Get();
    if (!screw) continue;
    const bool isIdle = screw->State() == DovezState::Idle;
    auto point = isIdle && picker->CanPick() ? DovezExtension::PickPoint(*screw) : std::nullopt;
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

Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

Json DescribeButtons() {
  Json buttons = Json::Array();
  for (const auto& [node, point] : EventSystem::Clickables()) {
    buttons.Push(
        At(Json::Object(
               {{"name", node->Name()}, {"view", ViewNameOf(*node)}, {"text", LabelOf(*node)}}),
           point));
  }
  return buttons;
}

Json DescribeGame() {
  const IGameController* controller = IGameController::TryGet();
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

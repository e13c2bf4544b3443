/*
 * Runs the row of holes: it offers parked screws to the boxes, answers questions about room and
 * colours, and carries out the two boosters that open a hole or sweep the row. _holes is filled
 * once in OnCreate, and the queries read the holes afresh instead of keeping counts. Offers go out
 * when a box is created, at a fixed frame interval and when a newly linked screw leaves no hole
 * free.
 */
#include "board/row/holes_temp.h"

#include "board/boxes/hole.h"
#include "board/boxes/horizontal_grid.h"
#include "board/contracts/booster_hooks.h"
#include "board/dovez/dovez.h"
#include "contracts/board_tools.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr float kIntroSeconds = 0.5f;

}  // namespace

void HolesTemp::Init(IBoxCreatorService& boxCreator) {
  boxCreator.RegisterOnNewBoxCreated(*this, [this](Box&) { CheckFreeCache(); });
}

void HolesTemp::OnCreate() {
  // Closed holes are inactive and must be listed too, or OpenNextHole would never find them.
  for (Hole* hole : GetNode().GetAllInChildren<Hole>(Inactive::Include)) {
    _holes.emplace_back(hole);
    hole->SetColor(eColorType::Any);
    // A box may have come in while this screw was in the air. Left to the next regular pass, a full
    // row would be taken for a lost game.
    hole->RegisterOnLinked(*this, [this] {
      if (IsHoleFullDovez()) CheckFreeCache();
    });
  }
}

void HolesTemp::OnStart() {
  if (auto* visuals = IBoosterVisuals::TryGet()) {
    broom = visuals->CreateBroom(GetNode());
    drill = visuals->CreateDrill(GetNode());
  }
}

void HolesTemp::OnUpdate() {
  if (Time::Frame() % kHandOnFrames == 0) CheckFreeCache();
}

void HolesTemp::CheckFreeCache() {
  for (const Ref<Hole>& hole : _holes) {
    // A screw whose hole is still animating is passed over and gets its turn in a later pass.
    if (hole->IsLinked() && !hole->IsAnimating()) hole->LinkingDovez()->TryMoveBox();
  }
}

IHole* HolesTemp::GetEmptyHole() const {
  const auto found = std::ranges::find_if(_holes, &Hole::IsFree);
  // Null means that no hole is free.
  return found == _holes.end() ? nullptr : found->Get();
}

int HolesTemp::GetFreeHoleCount() const {
  return static_cast<int>(std::ranges::count_if(_holes, &Hole::IsFree));
}

bool HolesTemp::IsDovezMovingInside() const {
  return std::ranges::any_of(_holes, &Hole::IsAnimating);
}

bool HolesTemp::IsFullHoleUnlocked() const { return std::ranges::all_of(_holes, &Hole::IsActive); }

std::vector<Ref<Hole>> HolesTemp::GetActiveHoles() const {
  std::vector<Ref<Hole>> active;
  std::ranges::copy_if(_holes, std::back_inserter(active), &Hole::IsActive);
  return active;
}

// Gives one entry for each parked screw whose colour is not excluded. Repeats are kept, so the
// size is a number of screws and GetMostColor can count colours in it.
std::vector<eColorType> HolesTemp::ParkedColors(std::span<const eColorType> excludeColors) const {
  std::vector<eColorType> colors;
  for (const Ref<Hole>& hole : _holes) {
    const Dovez* screw = hole->LinkingDovez();
    if (screw && !std::ranges::count(excludeColors, screw->Color()))
      colors.push_back(screw->Color());
  }
  return colors;
}

float HolesTemp::GetHolesContainDovezCount() const {
  return static_cast<float>(ParkedColors({}).size());
}

bool HolesTemp::IsCacheEmpty(std::span<const eColorType> excludeColors) const {
  return ParkedColors(excludeColors).empty();
}

eColorType HolesTemp::GetMostColor(std::span<const eColorType> excludeColors) const {
  // For parked colours A, B, B, A both count 2, and max_element keeps the first it meets, so the
  // answer is A.
  const std::vector<eColorType> colors = ParkedColors(excludeColors);
  // With no colours max_element would return the end, which must not be dereferenced.
  if (colors.empty()) return eColorType::None;
  // Of equals, the leftmost.
  return *std::ranges::max_element(
      colors, {}, [&colors](eColorType color) { return std::ranges::count(colors, color); });
}

Vec3 HolesTemp::GetNextWorldPosition() const { return horizontalGrid->GetNextWorldPosition(); }

Task<> HolesTemp::DrillNewHole(Vec2 startScreenPoint) {
  // The hole opens only when the drill is done, or straight away if there is none.
  if (drill) co_await drill->UseDrill(ToolStart(startScreenPoint), GetNextWorldPosition());
  OpenNextHole();
}

void HolesTemp::OpenNextHole() {
  // Holes open in list order; once none is closed, a further request changes nothing.
  const auto closed = std::ranges::find_if_not(_holes, &Hole::IsActive);
  if (closed == _holes.end()) return;
  Node& hole = (*closed)->GetNode();
  // The place is set while the hole is still hidden, so it is not seen jumping there.
  hole.SetLocalPosition(horizontalGrid->GetNextPosition());
  hole.SetActive(true);
  horizontalGrid->RepositionSmooth();
  // The row widens by one hole's spacing, relative to its present size, with the slide time of the
  // grid.
  tween::SizeDelta(GetNode(), {horizontalGrid->space, 0}, HorizontalGrid::kSlideSeconds)
      .SetRelative();
}

Task<> HolesTemp::CleanBroom(Vec2 startScreenPoint) {
  const std::vector<Ref<Hole>> holes = GetActiveHoles();
  const auto* fastMode = IFastModeService::TryGet();
  if (broom && !(fastMode && fastMode->IsFastMode())) {
    // The sweep runs from the first open hole to the last, so at least one must be open; the
    // layout starts with four.
    co_await broom->Use(ToolStart(startScreenPoint), holes.front()->GetNode().Position(),
                        holes.back()->GetNode().Position());
    co_return;
  }
  for (const Ref<Hole>& hole : holes) {
    // Not awaited, so the screws set off together instead of one after another.
    if (hole->IsLinked()) Run(IAwesomeBoxService::Service().CollectDovez(hole->LinkingDovez()));
  }
}

// canvasGroup must be set by whoever builds the scene before the intro methods are called.
void HolesTemp::PrepareIntro() { canvasGroup->alpha = 0; }

Task<> HolesTemp::PlayIntro() {
  // Starts from 0 even if PrepareIntro was not called.
  co_await tween::Fade(*canvasGroup, 1, kIntroSeconds).From(0.0f).SetEase(Ease::InQuad);
}

void HolesTemp::ForceIntro() { canvasGroup->alpha = 1; }

}  // namespace boltara

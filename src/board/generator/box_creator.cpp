/*
 * Runs the supply of boxes: slots report when they are emptied or opened, and each report starts a
 * task that picks a colour, works out the hole shapes and has the slot build the box. The ledger
 * holds what the screws still need and the chooser turns that into a colour. Both are read afresh
 * for each box, so a new box takes account of those already standing. The queries at the end let
 * other code find a matching hole or wait until the boxes are at rest.
 */
#include "board/generator/box_creator.h"

#include <limits>

#include "board/boxes/box.h"
#include "board/boxes/box_slot.h"
#include "board/boxes/hole.h"
#include "board/boxes/horizontal_grid.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "contracts/audio.h"
#include "contracts/board_tools.h"
#include "contracts/game_events.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

constexpr float kSortDelay = 0.1f;
constexpr int kLevelWithoutAds = 1;

}  // namespace

void BoxCreator::Init(IHolesTempService& holesTemp, ILevelDifficultyHandle* difficulty) {
  _holesTemp = holesTemp;
  _difficulty = difficulty;
}

void BoxCreator::OnCreate() {
  // The order in which the slots are found is the index that GetSlot and BringIn use, and the
  // order in which GetEmptyHole searches.
  for (BoxSlot* slot : GetNode().GetAllInChildren<BoxSlot>()) {
    _slots.emplace_back(slot);
    slot->SetOnBoxComplete([this](BoxSlot& emptied) { Run(Refill(emptied)); });
    // A slot opened during play asks for a rescue box, which prefers a colour that is waiting in
    // the temporary row.
    slot->RegisterOnUnlockAds(*this, [this](BoxSlot& opened) {
      if (_ledger.HolesToFill() > 0) Run(CreateBox(opened, Occasion::Rescue));
    });
  }
}

void BoxCreator::SetLevel(Level& level, int levelIndex) {
  _levelPlay = levelIndex;
  // The ledger groups the screws by colour, so they must have their colours by now.
  _ledger.Reset(level.Screws());
  for (const Ref<Dovez>& screw : level.Screws()) {
    if (!screw) continue;
    screw->RegisterOnFirstMove(*this, [this](Dovez&) { Run(SortSoon()); });
    screw->RegisterOnCompleted(*this, [this](Dovez& done) { _ledger.Complete(done); });
  }
}

Task<> BoxCreator::SortSoon() {
  co_await Delay(kSortDelay);
  _ledger.Sort();
}

// This is no coroutine: it starts the boxes and returns an empty task, so awaiting it does not
// wait for the boxes to be finished.
Task<> BoxCreator::StartCreateBox() {
  for (const Ref<BoxSlot>& slot : _slots) {
    if (slot->IsUnlocked()) Run(CreateBox(slot, Occasion::LevelStart));
  }
  if (_levelPlay == kLevelWithoutAds) DisableBoxAds();
  MakePicturesAhead();
  return {};
}

// The level is still loading, and the player waits for it anyway.
void BoxCreator::MakePicturesAhead() const {
  const std::vector<Ref<Box>> boxes = GetActiveBoxes();
  if (boxes.empty()) return;
  std::vector<eColorType> colors;
  // Colours already on show come first, and the ledger's other colours follow without repeats.
  for (const Ref<Box>& box : boxes) colors.push_back(box->Color());
  std::vector<EDovezShape> shapes;
  for (const eColorType color : _ledger.Colors()) {
    if (std::ranges::find(colors, color) == colors.end()) colors.push_back(color);
    for (const Ref<Dovez>& screw : _ledger.ScrewsOf(color)) {
      const EDovezShape shape = screw->Shape();
      if (std::ranges::find(shapes, shape) == shapes.end()) shapes.push_back(shape);
    }
  }
  boxes.front()->MakePicturesAhead(colors, shapes);
}

// Waits for the completed box to be gone, so that its colour may come again.
Task<> BoxCreator::Refill(Ref<BoxSlot> slot) {
  // The count covers the frame in which the slot has not begun its new box yet. Without it
  // IsCreatingBox could report false between two boxes.
  ++_pendingRefills;
  co_await NextFrame();
  --_pendingRefills;
  // Checked again after the wait, as another slot may have taken the last holes meanwhile.
  if (_ledger.HolesToFill() > 0) co_await CreateBox(slot, Occasion::Refill);
}

Task<> BoxCreator::CreateBox(Ref<BoxSlot> slot, Occasion occasion) {
  const eColorType color = _chooser.Choose(_ledger, Situation(occasion));
  if (color == eColorType::None) {
    if (auto* debug = IBoltaraDebug::TryGet()) debug->DebugError("No color to create box");
    co_return;
  }
  const std::vector<EDovezShape> shapes = ShapesFor(color);
  if (shapes.empty()) co_return;

  // Booked before the wait below, so that a box made for another slot in the meantime does not
  // count the same holes again.
  _ledger.Provide(color, static_cast<int>(shapes.size()));
  EventBus<NewBoxCreatedEvent>::Raise(
      {.BoxPoint = static_cast<int>(_ledger.ColorPoint(color)), .DifficultPoint = DifficultRate()});
  co_await slot->CreateBox(color, shapes, occasion == Occasion::LevelStart);
  // The slot may have no box by the time the wait ends, and then nobody is told.
  if (Box* box = slot->LinkBox()) _onBoxCreated.Raise(*box);
}

BoxSituation BoxCreator::Situation(Occasion occasion) const {
  BoxSituation situation{.freeHoles = _holesTemp->GetFreeHoleCount(),
                         .difficultRate = DifficultRate()};
  for (const Ref<Box>& box : GetActiveBoxes()) situation.boxColors.push_back(box->Color());
  for (const Ref<Hole>& hole : _holesTemp->GetActiveHoles()) {
    if (const Dovez* screw = hole->LinkingDovez()) situation.parkedColors.push_back(screw->Color());
  }
  // Needs the box colours gathered above, which are passed along so that the rescue colour is one
  // without a box.
  if (occasion == Occasion::Rescue) {
    situation.rescueColor = _holesTemp->GetMostColor(situation.boxColors);
  }
  return situation;
}

// The shapes of the colour's easiest screws among those for which no box has a hole yet.
std::vector<EDovezShape> BoxCreator::ShapesFor(eColorType color) {
  _ledger.Sort();
  std::vector<EDovezShape> shapes;
  for (const Ref<Dovez>& screw : _ledger.ScrewsOf(color)) {
    // Screws that sit in a box already have their hole, though they stay in the ledger until they
    // are completed.
    if (screw->State() != DovezState::Box) shapes.push_back(screw->Shape());
  }
  for (const Ref<Box>& box : GetActiveBoxes()) {
    if (box->Color() != color || box->IsCompleted()) continue;
    for (const Ref<Hole>& hole : box->holes) {
      const auto provided = std::ranges::find(shapes, hole->Shape());
      // Each free hole cancels one screw of its shape. For screws star, plain, star and one free
      // star hole, plain and star remain, still with the easiest first.
      if (hole->IsFree() && provided != shapes.end()) shapes.erase(provided);
    }
  }
  // This only ever shortens the list. With fewer screws than a full box holds, the box gets fewer
  // holes.
  shapes.resize(std::min<size_t>(shapes.size(), Box::kMostHoles));
  return shapes;
}

void BoxCreator::AddMoreBox() {
  const auto locked =
      std::ranges::find_if(_slots, [](const Ref<BoxSlot>& slot) { return !slot->IsUnlocked(); });
  // Nothing happens when all slots are open.
  if (locked == _slots.end()) return;
  // It may have been hidden, and a box that was paid for must be seen.
  (*locked)->GetNode().SetActive(true);
  CentreSlots();
  (*locked)->Unlock();
}

void BoxCreator::DisableBoxAds() {
  for (const Ref<BoxSlot>& slot : _slots) {
    if (!slot->IsUnlocked()) slot->GetNode().SetActive(false);
  }
  CentreSlots();
}

void BoxCreator::CentreSlots() {
  if (auto* grid = GetNode().Get<HorizontalGrid>()) grid->RepositionNow();
}

Subscription BoxCreator::RegisterOnNewBoxCreated(const Object& owner,
                                                 std::function<void(Box&)> callback) {
  return _onBoxCreated.Subscribe(owner, std::move(callback));
}

void BoxCreator::ResetHandle() {
  for (const Ref<BoxSlot>& slot : _slots) slot->ResetHandle();
  // An empty ledger has no holes to fill, so a refill that is still waiting for its frame makes no
  // box.
  _ledger.Reset({});
}

bool BoxCreator::IsCreatingBox() const {
  return _pendingRefills > 0 || std::ranges::any_of(_slots, [](const Ref<BoxSlot>& slot) {
           return slot->IsCreatingBox();
         });
}

bool BoxCreator::IsDovezMovingInside() const {
  return std::ranges::any_of(GetActiveBoxes(), &Box::IsDovezMovingInside);
}

bool BoxCreator::IsBoxAnimating() const {
  return std::ranges::any_of(GetActiveBoxes(), &Box::IsAnimating);
}

bool BoxCreator::IsFullBoxUnlocked() const {
  return std::ranges::all_of(_slots, &BoxSlot::IsUnlocked);
}

BoxSlot* BoxCreator::GetSlot(int index) const {
  return index >= 0 && index < std::ssize(_slots) ? _slots[index].Get() : nullptr;
}

std::vector<Ref<Box>> BoxCreator::GetActiveBoxes() const {
  std::vector<Ref<Box>> boxes;
  for (const Ref<BoxSlot>& slot : _slots) {
    // A hidden slot is left out even if it has a box.
    if (slot->GetNode().IsActiveSelf() && slot->LinkBox()) boxes.emplace_back(slot->LinkBox());
  }
  return boxes;
}

IHole* BoxCreator::GetEmptyHole(const IColor& color) const {
  for (const Ref<BoxSlot>& slot : _slots) {
    const Box* box = slot->LinkBox();
    // A box that is full or still animating cannot take a screw, so the search goes on to the next
    // slot. Null means that no box can take this colour now.
    if (!slot->IsUnlocked() || !box || box->IsCompleted() || box->IsAnimating()) continue;
    if (Hole* hole = box->GetMatchHole(color)) return hole;
  }
  return nullptr;
}

float BoxCreator::DifficultRate() const {
  // Without a difficulty handle the rate is a neutral 1. Otherwise it follows the share of screws
  // completed so far.
  return _difficulty ? _difficulty->GetEvaluateValue(_ledger.Progress()) : 1;
}

int BoxCreator::GetRequireMoveMin() const {
  // Stays the largest int when no box is at rest, so callers must be ready for that. Fractions are
  // cut off: a point of 2.5 counts as 2.
  int least = std::numeric_limits<int>::max();
  for (const Ref<Box>& box : GetActiveBoxes()) {
    if (box->IsAnimating()) continue;
    least = std::min(least, static_cast<int>(_ledger.ColorPoint(box->Color())));
  }
  return least;
}

void BoxCreator::PrepareIntro() {
  for (const Ref<BoxSlot>& slot : _slots) slot->PrepareIntro();
}

Task<> BoxCreator::PlayIntro() {
  // The inner pair comes first and the outer pair after it has arrived. Four slots are needed, as
  // at() throws for a missing one.
  co_await BringIn(1, 2);
  co_await BringIn(0, 3);
}

Task<> BoxCreator::BringIn(int leftSlot, int rightSlot) {
  if (auto* audio = IAudioService::TryGet()) audio->PlaySoundUI(clipWoosh);
  co_await WhenAll(_slots.at(leftSlot)->PlayIntro(-1), _slots.at(rightSlot)->PlayIntro(1));
}

void BoxCreator::ForceIntro() {
  Log::Info("Force intro");
  for (const Ref<BoxSlot>& slot : _slots) slot->ForceIntro();
}

}  // namespace boltara

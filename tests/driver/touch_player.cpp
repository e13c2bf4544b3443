/*
 * Plays a level through the Driver's touch commands and steps. Move is one round: it refreshes the
 * BoardMemory, lets Choose pick an entry, and has Take turn the model until that screw can be
 * tapped; with nothing to choose it turns the model to see more. Screws that could not be brought
 * into sight are kept in _outOfReach, which Choose leaves out until a tap succeeds or a search
 * begins. Points handed to Do and Drag are the driver's, counted from the top.
 */
#include "driver/touch_player.h"

#include "board/boxes/box.h"
#include "board/camera/rotate_handle_config.h"
#include "board/contracts/box_services.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/picking/pick_dovez_handle.h"
#include "contracts/boosters.h"
#include "driver/look.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "ui/popups/popups.h"

namespace boltara {
namespace {

constexpr int kMostMoves = 10000;
// Long enough for a magnet's pull.
constexpr int kFramesPerMove = 8;
constexpr int kFramesPerStroke = 8;
constexpr int kFramesToComeToRest = 16;
// A shorter one might count as a tap.
constexpr float kShortestStroke = 16;
constexpr int kMostStrokesPerScrew = 4;

Vec2 Middle() { return Screen::Size() / 2.0f; }

// The middle is tested because TurnBy starts its drags there; under a popup or a button they would
// not reach the model.
bool CanPick() {
  const auto* picker = Services::TryGet<PickDovezHandle>();
  return picker && picker->CanPick() && !MouseUtility::IsOverUI(Middle());
}

// Until they are at rest, nobody can tell which colours will be wanted.
bool AreBoxesChanging() {
  // A box without an empty hole counts as changing too.
  const auto& boxes = IBoxCreatorService::Service();
  return boxes.IsCreatingBox() || boxes.IsBoxAnimating() || IsAScrewBeingHandedOn() ||
         std::ranges::any_of(boxes.GetActiveBoxes(),
                             [](const Ref<Box>& box) { return !box->GetEmptyHole(); });
}

// Empty when the screw cannot be picked from this side or the interface covers it. PickPoint and
// IsOverUI use the engine's points, so the flip comes last.
std::optional<Vec2> TapPoint(const Dovez& screw) {
  const auto point = DovezExtension::PickPoint(screw);
  if (!point || MouseUtility::IsOverUI(*point)) return {};
  return FlipY(*point);
}

}  // namespace

bool TouchPlayer::PlayUntilPopup(Aim aim) {
  for (int move = 0; move < kMostMoves; ++move) {
    if (!IPopupContainer::Service().ActivePopups().empty()) return true;
    Move(aim);
  }
  return false;
}

void TouchPlayer::Move(Aim aim) {
  const auto* boosters = Services::TryGet<IBoosterService>();
  if (boosters && boosters->IsUsingBooster()) TapTheModel();
  if (!CanPick()) return Wait(kFramesPerMove);

  // Level and memory are set together: when _level is empty, the level in play is taken and the
  // memory is built anew for it.
  if (!_level) _memory.emplace(*(_level = Services::Get<Level>()));
  _memory->ForgetTaken();
  if (!AreBoxesChanging()) _memory->LookAround(Sight::Effort::Glance);
  if (const int choice = Choose(aim); choice >= 0) {
    Take((*_memory)[choice]);
  } else if (!AreBoxesChanging()) {
    // Those given up on get another chance, since the model is about to be seen from a new side.
    _outOfReach.clear();
    _memory->LookAround(Sight::Effort::Search);
    // What hangs in the way may swing aside.
    Turn();
  }
  Wait(kFramesPerMove);
}

int TouchPlayer::Choose(Aim aim) {
  Position position = _memory->Survey();
  // The screws of the position and the entries of the memory share their indices, so the choice
  // can be used as a place in the memory.
  for (int i = 0; i < std::ssize(position.screws); ++i) {
    if (std::ranges::count(_outOfReach, (*_memory)[i].screw) > 0)
      position.screws[i].canTake = false;
  }
  const auto chooseAmong = [&](const std::function<bool(const Dovez&)>& isWanted) {
    Position narrowed = position;
    for (int i = 0; i < std::ssize(narrowed.screws); ++i) {
      bool& canTake = narrowed.screws[i].canTake;
      canTake = canTake && isWanted(*(*_memory)[i].screw);
    }
    return ChooseScrew(narrowed, _rng);
  };
  // Which screws would fill a box is unknown until the boxes rest, so a losing move waits.
  if (aim == Aim::Lose && AreBoxesChanging()) return -1;
  const auto suits = [aim](const Dovez& screw) { return screw.CanMoveBox() == (aim == Aim::Win); };
  // Three tries, from best to worst: a screw that suits the aim and can be tapped as the model
  // stands, then one that suits but needs turning, then, with the boxes at rest, any that can be
  // taken.
  int choice = chooseAmong([&](const Dovez& screw) { return suits(screw) && TapPoint(screw); });
  if (choice < 0) choice = chooseAmong(suits);
  if (choice < 0 && !AreBoxesChanging()) choice = ChooseScrew(position, _rng);
  return choice;
}

void TouchPlayer::Take(BoardMemory::Entry& entry) {
  // Looks before every stroke and once after the last, so four strokes give five chances to tap.
  for (int strokes = 0; entry.screw && CanPick(); ++strokes) {
    if (const auto point = TapPoint(*entry.screw)) {
      _outOfReach.clear();
      return Do("tap", *point);
    }
    if (strokes == kMostStrokesPerScrew) break;
    TurnBy(Sight(*_level).TurnToFace(*entry.side));
  }
  // Something has swung in the way, or the gap is too narrow to hit.
  entry.side.reset();
  _outOfReach.push_back(entry.screw);
}

// A drag cannot roll the model, so that part of the turn is left out.
void TouchPlayer::TurnBy(Quat turn) {
  // Counts the turn that goes on after the finger has moved. With stopAcceleration 0.2 the factor
  // is 1 / 0.2 - 1 = 4; at 0.1 degrees a pixel that makes 0.4, and a turn of 90 degrees takes a
  // stroke of 225 pixels.
  const auto& config = Services::Get<RotateHandleConfig>();
  const float degreesPerPixel =
      Screen::ToPhonePixels(config.sensitivity) * (1 / config.stopAcceleration - 1);
  const Vec3 axis = glm::axis(turn);
  const float length = std::max(glm::degrees(glm::angle(turn)) / degreesPerPixel, kShortestStroke);
  // The axes cross over: a turn about y is a sideways drag, and one about x an upright drag.
  Drag(Middle(), Middle() - Vec2(axis.y, axis.x) * length, kFramesPerStroke);
  // The next look at the screw has to wait until the model has stopped turning.
  Wait(kFramesToComeToRest);
}

// The hammer waits for a part to break; the other boosters take no notice.
void TouchPlayer::TapTheModel() {
  const DovezList& screws = Services::Get<Level>().Screws();
  // An empty or busy pick is not replaced at once; a later Move draws again.
  const Ref<Dovez>& screw = screws[_rng.Range(0, static_cast<int>(screws.size()))];
  if (!screw || screw->State() != DovezState::Idle) return;
  Do("tap", FlipY(Camera::Main()->WorldToScreenPoint(screw->GetNode().Position())));
}

void TouchPlayer::Turn() {
  // Mostly sideways, and every third time up, which in time shows every side.
  const Vec2 size = Screen::Size();
  const Vec2 from = size * Vec2(0.2f, 0.55f);
  constexpr float kStroke = 340;
  Drag(from, from + (++_turns % 3 == 0 ? Vec2(0, -kStroke) : Vec2(kStroke, 0)), 6);
}

void TouchPlayer::Drag(Vec2 from, Vec2 to, int frames) {
  Do("down", from);
  // Starts at 1 because "down" was already at the first point, and the last move lands exactly on
  // the end.
  for (int i = 1; i <= frames; ++i) Do("move", Lerp(from, to, static_cast<float>(i) / frames));
  Do("up", to);
}

void TouchPlayer::Do(std::string_view command, Vec2 point, int finger) {
  _driver.Execute(
      Json::Object({{"do", command}, {"x", point.x}, {"y", point.y}, {"finger", finger}}));
}

void TouchPlayer::Wait(int frames) {
  for (int i = 0; i < frames; ++i) _driver.Step();
}

}  // namespace boltara

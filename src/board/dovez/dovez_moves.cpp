/*
 * Chooses a hole for a screw, takes it at once and then flies the screw there as a task. Every
 * kind of move ends in StartFlight, which stops an earlier flight, changes state and links through
 * TakeHole, and runs Fly: unscrew, glide, screw in, then EndMove. Because the hole is linked
 * before the flight begins, a hole chosen in the meantime for another screw can take that into
 * account.
 */
#include "board/colors/color_config.h"
#include "board/contracts/box_services.h"
#include "board/contracts/view_services.h"
#include "board/dovez/dovez.h"
#include "board/dovez/dovez_animation.h"
#include "board/level/level.h"
#include "contracts/board_feedback.h"
#include "contracts/board_tools.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

// A screw's way from the board to a hole, and from one hole to another.
namespace boltara {
namespace {

constexpr float kFlightSize = 1.5f;  // World scale.
constexpr float kTinySize = 0.1f;
constexpr float kSwell = 0.1f;
constexpr float kFlightSeconds = 0.4f;

}  // namespace

bool Dovez::TryMove() {
  if (_state != DovezState::Idle) return false;
  // A mechanic is asked first, so a screw that is held back both ways gives only the mechanic's
  // feedback.
  if (IsBlockedByBlocker()) {
    FeedbackBlocker();
    return false;
  }
  // This probes the bodies as they lie now, not the lists made when the level was built.
  if (IsBlocked()) {
    FeedbackBlocked();
    return false;
  }
  if (!TryMoveBox() && !TryMoveTemp()) return false;
  FeedbackPickDovez();
  return true;
}

bool Dovez::CanMoveBox() const {
  // A screw parked in the temporary row or the holding box may still go on to a box.
  return _state != DovezState::Box && boxCreator && boxCreator->GetEmptyHole(*this);
}

bool Dovez::TryMoveBox() {
  if (!CanMoveBox()) return false;
  StartFlight(*boxCreator->GetEmptyHole(*this));
  return true;
}

bool Dovez::TryMoveTemp() {
  IHole* hole = holesTemp ? holesTemp->GetEmptyHole() : nullptr;
  if (hole) StartFlight(*hole);
  return hole != nullptr;
}

Task<> Dovez::MoveToHole(Ref<IHole> hole) { co_await StartFlight(*hole); }

void Dovez::ForceMoveToBoxHole(IHole& hole) { StartFlight(hole); }

void Dovez::FeedbackPickDovez() {
  if (auto* audio = IBoltaraAudioService::TryGet()) audio->PlaySoundDovezPick();
  if (auto* haptics = IBoltaraVibrationService::TryGet()) haptics->PlayVibrationPickDovez();
}

void Dovez::FeedbackBlocked() {
  if (dovezAnimation) dovezAnimation->Shake();
  if (auto* haptics = IBoltaraVibrationService::TryGet()) haptics->PlayVibrationDovezBlocked();
}

// The flight is the screw's own task, so it goes on whatever becomes of whoever asked for it.
TaskHandle Dovez::StartFlight(IHole& hole) {
  // The old flight and its tweens must end before the new hole is taken, or they would go on
  // moving the screw towards the old seat.
  _flight.Cancel();
  tween::Kill(GetNode());
  dovezAnimation->Stop();
  TakeHole(hole);
  return _flight = Run(Fly(hole));
}

void Dovez::TakeHole(IHole& hole) {
  if (_state == DovezState::Idle) {
    UnJoin(false);
    ClearBlockList();
    if (auto* vfx = IGameVfxService::TryGet()) {
      vfx->PlayDovezPlugOutVfx(GetNode(), ColorExtension::GetDovezColor(_color));
    }
  } else {
    // It is about to lose the canvas that kept it in front of the boxes.
    SetDrawStage(GetNode(), DrawStage::Front);
  }
  // The state changes before the first move is announced, so subscribers see a screw that has left
  // the board.
  _state = hole.GetDovezState();
  NoteFirstMove();
  // The old hole is released before the new one is linked, so a move to the same hole still ends
  // linked.
  if (_linkedHole) _linkedHole->UnlinkDovez(*this);
  _linkedHole = hole;
  hole.LinkDovez(*this);
}

Task<> Dovez::Fly(Ref<IHole> hole) {
  const Ref<Node> seat = hole->GetRootTransform();
  // Fast mode puts the screw in its seat without tweens, but EndMove still follows, so the hole
  // learns of the arrival either way.
  if (fastModeService && fastModeService->IsFastMode()) {
    GetNode().SetParent(*seat, false);
    GetNode().ResetLocalPose();
    dovezAnimation->Reset();
  } else {
    co_await Unscrew();
    co_await GlideTo(seat);
    // The seat can be destroyed during the glide; the flight then ends without EndMove.
    if (!seat) co_return;
    co_await ScrewInto(seat);
  }
  hole->EndMove(*this);
}

Task<> Dovez::Unscrew() {
  Node& node = GetNode();
  node.SetParent(LevelContainer().GetNode());
  // Below a world size of 0.1 the screw grows straight to flight size; otherwise each local axis
  // gains 0.1.
  const Vec3 swollen = WorldSize() < kTinySize ? FlightScale() : node.LocalScale() + kSwell;
  tween::Scale(node, swollen, kFlightSeconds).SetEase(Ease::InOutQuad);
  co_await dovezAnimation->PlayOut();
}

// Steers for where the seat is at each moment: the row recentres, the holding box slides in, and
// all of them follow the camera.
Task<> Dovez::GlideTo(Ref<Node> seat) {
  Node& node = GetNode();
  SetDrawStage(node, DrawStage::Front);
  // The swelling takes 0.4 seconds but the unscrewing only 0.3, so it is still running here and
  // would compete with the next scale tween.
  tween::Kill(node);
  tween::Scale(node, FlightScale(), kFlightSeconds).SetEase(Ease::InOutQuad);
  dovezAnimation->Lean(kFlightSeconds);
  const auto steer = [&node, seat, from = node.Position(), turn = node.Rotation()](float t) {
    if (!seat) return;
    node.SetPosition(Lerp(from, seat->Position(), t));
    node.SetRotation(glm::slerp(turn, seat->Rotation(), t));
  };
  co_await tween::Value(node, 0, 1, kFlightSeconds, steer).SetEase(Ease::InOutQuad);
}

Task<> Dovez::ScrewInto(Ref<Node> seat) {
  Node& node = GetNode();
  node.SetParent(*seat);
  node.SetLocalPosition(Vec3(0));
  // A local scale of 1 gives the screw the size of its seat. This tween takes 0.4 seconds and
  // PlayIn 0.35, so EndMove comes slightly before the scale settles.
  tween::Scale(node, 1, kFlightSeconds).SetEase(Ease::OutQuad);
  if (auto* audio = IBoltaraAudioService::TryGet()) audio->PlaySoundDovezBox();
  co_await dovezAnimation->PlayIn();
}

Vec3 Dovez::FlightScale() const {
  // Dividing by the world size cancels the parent's scale: a local scale of 2.2 at world size 1.1
  // gives 2.2 * 1.5 / 1.1 = 3, which is 1.5 in the world.
  return Vec3(GetNode().LocalScale().x * kFlightSize / WorldSize());
}

}  // namespace boltara

/*
 * Runs a box from its arrival to its departure. Its holes report each linked screw, and when all
 * are filled and at rest the box marks itself completed and starts the coroutine that closes it.
 * That coroutine waits for the lid, finishes the screws, moves the box away, tells the owner and
 * destroys the node. Fast mode skips the movement but still finishes the screws and tells the
 * owner.
 */
#include "board/boxes/box.h"

#include "board/boxes/box_effects.h"
#include "board/boxes/hole.h"
#include "board/colors/color_config.h"
#include "board/dovez/dovez.h"
#include "contracts/audio.h"
#include "contracts/board_feedback.h"
#include "engine/canvas/graphic_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pictures_ahead.h"
#include "engine/core/global.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {
namespace {

constexpr Vec3 kAway{0, 400, 0};
constexpr float kAppearSeconds = 0.5f;
constexpr float kRestSeconds = 0.2f;
constexpr float kDisappearSeconds = 0.7f;
constexpr float kFadeSeconds = 0.12f;

}  // namespace

void Box::Init(IGameCamera& camera, IFastModeService* fastMode) {
  _camera = camera;
  _fastMode = fastMode;
}

void Box::OnCreate() {
  // The holes must be in place by now, since one added later would not be listened to.
  for (const Ref<Hole>& hole : holes) hole->RegisterOnLinked(*this, [this] { CheckCompleteBox(); });
}

void Box::SetData(eColorType color, std::span<const EDovezShape> shapes) {
  _color = color;
  // Fewer shapes than holes is allowed: with one shape for three holes, the other two keep the
  // shape they have. Spare shapes are ignored.
  for (size_t i = 0; i < holes.size(); ++i) {
    holes[i]->SetColor(color);
    if (i < shapes.size()) holes[i]->SetShape(shapes[i]);
  }
  imgBoxDown->SetSprite(ColorExtension::GetBoxDownSprite(color));
  imgBoxCover->SetSprite(ColorExtension::GetBoxCoverSprite(color));
  vfxClose->SetColor(color);
}

void Box::MakePicturesAhead(std::span<const eColorType> colors,
                            std::span<const EDovezShape> shapes) const {
  PicturesAhead& ahead = Global<PicturesAhead>();
  // The lids come first, since the first of them drops before any box comes in.
  for (const eColorType color : colors) {
    ahead.Add(ColorExtension::GetBoxCoverSprite(color), imgBoxCover->GetNode(),
              imgBoxCover->PictureRect().Size());
  }
  vfxClose->MakePicturesAhead();
  for (const eColorType color : colors) {
    ahead.Add(ColorExtension::GetBoxDownSprite(color), imgBoxDown->GetNode(),
              imgBoxDown->PictureRect().Size());
  }
  // A shape that no first box has waits for a later one.
  if (!holes.empty()) {
    for (const EDovezShape shape : shapes) holes.front()->MakePictureAhead(shape);
  }
}

// The service is optional, and without it the box plays at its normal pace.
bool Box::IsFastMode() const { return _fastMode && _fastMode->IsFastMode(); }

bool Box::IsDovezMovingInside() const {
  return std::ranges::any_of(holes, [](const Ref<Hole>& hole) { return hole->IsAnimating(); });
}

Hole* Box::GetMatchHole(const IColor& color) const {
  for (const Ref<Hole>& hole : holes) {
    if (hole->IsFree() && hole->IsEquals(color)) return hole.Get();
  }
  return nullptr;
}

Hole* Box::GetEmptyHole() const {
  // A closed box has no screws any more, but no room either.
  if (_isCompleted) return nullptr;
  for (const Ref<Hole>& hole : holes) {
    if (hole->IsFree()) return hole.Get();
  }
  return nullptr;
}

// Runs at each link. A screw still moving does not count as landed, and the completed flag keeps a
// later report from closing the box twice.
void Box::CheckCompleteBox() {
  const auto isFilled = [](const Ref<Hole>& hole) {
    return hole->IsLinked() && !hole->IsAnimating();
  };
  if (!_isCompleted && std::ranges::all_of(holes, isFilled)) CompleteBox();
}

void Box::CompleteBox() {
  // Set before the coroutine starts, so that GetEmptyHole offers no room while the box is closing.
  _isCompleted = true;
  Run(CloseAndLeave());
}

Task<> Box::CloseAndLeave() {
  if (IsFastMode()) {
    CompleteScrews();
  } else {
    _isAnimating = true;
    co_await CloseBox();
    co_await Delay(kRestSeconds);
    co_await Disappear();
  }
  // The owner is told while the box is still there, as the callback receives a reference to it;
  // destroying comes after.
  Call(_onCompleted, *this);
  GetNode().Destroy();
  _isAnimating = false;
}

void Box::CompleteScrews() {
  for (const Ref<Hole>& hole : holes) {
    if (Dovez* screw = hole->LinkingDovez()) screw->CompleteBox();
  }
}

// The holes begin to flatten along with the lid and are not waited for. The screws are finished
// only once the lid has hit, together with the shake, the vibration and the burst.
Task<> Box::CloseBox() {
  for (const Ref<Hole>& hole : holes) hole->ScaleDownY();
  co_await boxAnimation->PlayCloseBoxAnim();
  CompleteScrews();
  _camera->Shake();
  if (auto* haptics = IBoltaraVibrationService::TryGet()) haptics->VibrationBoxComplete();
  vfxClose->Play();
}

Task<> Box::Appear() {
  if (IsFastMode()) co_return;
  _isAnimating = true;
  // Clears the flag however the coroutine ends, also when it is destroyed halfway through the
  // move.
  const ScopeExit arrived([this] { _isAnimating = false; });
  if (auto* audio = IAudioService::TryGet()) audio->PlaySoundFx(clipAppear);
  // Fully visible after 0.12 seconds, while the slide from 400 above lasts 0.5.
  tween::Fade(*rootGroup, 1, kFadeSeconds).From(0.0f);
  co_await tween::LocalMove(*root, Vec3(0), kAppearSeconds).From(kAway).SetEase(Ease::OutQuint);
}

Task<> Box::Disappear() {
  // Starts at 0.7 - 0.12 = 0.58 seconds, so the fade ends together with the move.
  tween::Fade(*rootGroup, 0, kFadeSeconds).SetDelay(kDisappearSeconds - kFadeSeconds);
  co_await tween::LocalMove(*root, kAway, kDisappearSeconds).From(0.0f).SetEase(curveDisappearing);
}

}  // namespace boltara

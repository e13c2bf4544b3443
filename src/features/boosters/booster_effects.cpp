// The effects of GameBoosterController: what each booster does to the board.

#include "board/boxes/box.h"
#include "board/boxes/hole.h"
#include "board/contracts/booster_hooks.h"
#include "board/contracts/layer_mask_config.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/obstacles/obstacle.h"
#include "board/picking/pick_dovez_handle.h"
#include "engine/core/scope_exit.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "features/boosters/game_booster_controller.h"
#include "features/boosters/tools/hammer.h"

namespace boltara {

namespace {

constexpr double kSecondsAfterDrilling = 0.5;
constexpr float kHammerReach = 100;
constexpr double kSecondsBeforePulling = 0.2;
constexpr double kSecondsBetweenPulls = 0.1;
constexpr double kSecondsAfterPulling = 1;

struct HammerTarget {
  Ref<Obstacle> obstacle;
  Vec3 point, normal;
};

// The body on which a finger has come down in this frame; a button or a popup shields it.
std::optional<HammerTarget> PressedObstacle() {
  if (!Input::PointerDown() || MouseUtility::IsMouseOverUI()) return std::nullopt;
  const Ray ray = Ref(Camera::Main())->ScreenPointToRay(Input::PointerPosition());
  const auto hit = Physics::Raycast(ray, kHammerReach, LayerMaskConfig::OBSTACLE_LAYER_MASK);
  Obstacle* obstacle = hit ? hit->GetNode().GetInParents<Obstacle>() : nullptr;
  if (!obstacle) return std::nullopt;
  return HammerTarget{obstacle, hit->point, hit->normal};
}

// False when the box is full or gone, or no screw on the board fits its next hole. One of another
// shape will not do: a second box may hold the only hole for it, which would then stay empty.
bool PullScrewInto(const Ref<Box>& box, const Level& level) {
  Hole* hole = box ? box->GetEmptyHole() : nullptr;
  Dovez* screw = hole ? level.GetRandomDovez(hole->Color(), hole->Shape()) : nullptr;
  if (screw) screw->ForceMoveToBoxHole(*hole);
  return screw != nullptr;
}

}  // namespace

class GameBoosterController::EffectState {
 public:
  explicit EffectState(GameBoosterController& controller) : _controller(controller) {
    ++controller._effectsRunning;
    controller.DisableBtnsBooster();
  }
  EffectState(const EffectState&) = delete;

  ~EffectState() {
    if (!_controller || --_controller->_effectsRunning > 0) return;
    if (_controller->_bar) _controller->_bar->ShowButtons();
  }

 private:
  Ref<GameBoosterController> _controller;
};

// The buttons are on an overlay canvas, whose world units are pixels.
Vec2 GameBoosterController::ButtonPoint(eBoosterType boosterType) const {
  return Ref(GetButton(boosterType))->Position();
}

Task<> GameBoosterController::UseDrill() {
  if (_cacheHoles->IsFullHoleUnlocked()) co_return;
  const EffectState state(*this);
  co_await _cacheHoles->DrillNewHole(ButtonPoint(eBoosterType::Drill));
  co_await Delay(kSecondsAfterDrilling);
}

Task<> GameBoosterController::UseHammer() {
  const EffectState state(*this);
  std::optional<HammerTarget> target;
  {
    _bar->tutorialHammer->SetActive(true);
    const ScopeExit hideHint([hint = _bar->tutorialHammer] {
      if (hint) hint->SetActive(false);
    });
    while (!target) {
      co_await NextFrame();
      // A screw that was already in the air may have won the level.
      if (IsInState(GameState::End)) co_return;
      target = PressedObstacle();
    }
  }
  hammer->TintSplinters(*target->obstacle);
  co_await hammer->UseHammer(ButtonPoint(eBoosterType::Hammer), target->point, target->normal);
  if (target->obstacle) co_await target->obstacle->Break();
}

Task<> GameBoosterController::UseBroom() {
  const EffectState state(*this);
  co_await _cacheHoles->CleanBroom(ButtonPoint(eBoosterType::Broom));
}

Task<> GameBoosterController::UseMagnet() {
  const Ref<Box> box = FirstBox();
  const Ref<Level> level = Services::TryGet<Level>();
  if (!box || !box->GetEmptyHole() || !level) co_return;

  const EffectState state(*this);
  const Ref<IMagnet> magnet = box->magnet;
  magnet->UseMagnet(ButtonPoint(eBoosterType::Magnet));
  co_await Delay(kSecondsBeforePulling);
  while (PullScrewInto(box, *level)) co_await Delay(kSecondsBetweenPulls);
  co_await Delay(kSecondsAfterPulling);
  if (magnet) magnet->DisableMagnet();
}

}  // namespace boltara

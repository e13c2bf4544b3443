#pragma once

#include <optional>

#include "board/contracts/box_services.h"
#include "contracts/boosters.h"
#include "contracts/game_controller.h"
#include "engine/core/math.h"
#include "framework/services/needs.h"

namespace boltara {

class Dovez;

// Turns a short tap on a screw into a move.
class PickDovezHandle : public Component,
                        public Needs<IGameController*, IBoosterService*, IHolesTempService> {
 public:
  void Init(IGameController* gameController, IBoosterService* boosterService,
            IHolesTempService& holesTemp) override;

  // Whether touches count at present.
  bool CanPick() const;
  // The screw that a short tap at the point would take: the first clickable one on its ray, or
  // else the nearest whose head lies within a fingertip of it. Null for none.
  static Dovez* DovezAt(Vec2 screenPoint);

 protected:
  void OnUpdate() override;

 private:
  void TouchDown();
  void TouchUp();

  Ref<IGameController> _gameController;
  Ref<IBoosterService> _boosterService;
  Ref<IHolesTempService> _holesTemp;
  Ref<Dovez> _selectDovez;
  // The screw within a fingertip of a touch-down that hit no head. Only a tap that ends before
  // the touch becomes a hold takes it, so that holding a part near a screw sees through the part.
  Ref<Dovez> _reachDovez;
  Vec2 _lastMousePosition;
  double _lastTouchDownTime = 0;
};

struct DovezExtension {
  // The main camera sees the screw's centre or a point of its rim.
  static bool IsClickable(const Dovez& screw);
  // A pixel at which a touch would pick the screw, were no UI in the way: its head's centre, or
  // else somewhere on its head.
  static std::optional<Vec2> PickPoint(const Dovez& screw);
};

struct MouseUtility {
  static bool IsMouseOverUI();
  // An element marked IIgnoreClick does not count.
  static bool IsOverUI(Vec2 screenPoint);
};

}  // namespace boltara

#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

class RectClip;
class TweenAnimation;

// Replays the TweenAnimations of one id, on its node and below, whenever it is shown.
class PlayTweenOnEnable : public Component {
 public:
  std::string tweenId = "showOnEnable";

 protected:
  void OnEnable() override;

 private:
  std::vector<Ref<TweenAnimation>> _tweeners;
};

// Plays the default clip of its node's ClipPlayer, and passes on that clip's "Trigger" event.
class AnimationTrigger : public Component {
 public:
  void Play();
  void Trigger() { onTrigger.Raise(); }

  Signal<> onTrigger;

 protected:
  void OnCreate() override;
};

// Keeps its node going round.
class CircularMovement : public Component {
 public:
  float radius = 5;
  // Its x and z are the x and y of the circle's middle.
  Vec3 center;
  // In radians a second, and radians.
  float speed = 2;
  float angle = 0;

 protected:
  void OnUpdate() override;
};

class EnableMaskOnEnable : public Component {
 public:
  Ref<RectClip> mask;

 protected:
  void OnEnable() override;
};

}  // namespace boltara

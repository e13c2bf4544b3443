#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace boltara::detail {

// What a Tween points at: either one value on its way, or a sequence of other tweens.
struct TweenState {
  struct Item {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  static std::shared_ptr<TweenState> Start(const Object& target, float seconds);

  bool IsActive() const { return !killed && target->object; }
  // With its delay and loops.
  float Length() const;
  // Shows the tween as it is at that time since its start.
  void Seek(float time);

  std::shared_ptr<const Lifetime> target;
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  std::optional<Vec4> from;
  Vec4 to;
  std::vector<Item> items;
  float lastAppendedAt = 0;

  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  int loops = 1;
  Loop loop = Loop::Restart;
  bool relative = false;
  Action onUpdate;
  Action onComplete;

  double elapsed = 0;
  bool paused = false;
  bool killed = false;
  bool inSequence = false;
  bool atEnd = false;

 private:
  void Show(float time);
  void ShowItems(float time);
  void Rewind();

  bool _begun = false;
  int _pass = 0;
  float _shownTime = 0;
};

}  // namespace boltara::detail

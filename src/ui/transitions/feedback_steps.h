#pragma once

#include <string>
#include <utility>

#include "engine/tween/ease.h"
#include "ui/transitions/feedback_player.h"

namespace boltara {

class Typewriter;

// Holds the sequence.
class PauseFeedback : public Feedback {
 public:
  explicit PauseFeedback(float seconds = 0) : pauseDuration(seconds) {}

  Task<> Play() override;

  float pauseDuration;
};

// Scales a node, and holds the sequence meanwhile.
class ScaleTweenFeedback final : public PauseFeedback {
 public:
  explicit ScaleTweenFeedback(Ref<Node> target = {}) : target(std::move(target)) {}

  void Initialize() override { pauseDuration = duration; }
  Task<> Play() override;

  Ref<Node> target;
  Vec3 from{0};
  Vec3 to{1};
  float duration = 0.2f;
  Ease ease = Ease::Linear;
};

// Keeps a text blank until it plays, and then types it.
class TextAppearFeedback final : public Feedback {
 public:
  TextAppearFeedback(Typewriter& target, std::string text);

  void Initialize() override;
  Task<> Play() override;

  Ref<Typewriter> target;
  std::string text;
};

class TextDisappearFeedback final : public Feedback {
 public:
  explicit TextDisappearFeedback(Typewriter& target);

  Task<> Play() override;

  Ref<Typewriter> target;
};

}  // namespace boltara

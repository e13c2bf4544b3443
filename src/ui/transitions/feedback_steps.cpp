/*
 * Carries out the single steps of a feedback sequence. The pause and the scaling hold the sequence
 * for a time, while the text steps start their effect and hand back an empty task.
 */
#include "ui/transitions/feedback_steps.h"

#include "engine/core/log.h"
#include "engine/text/typewriter.h"
#include "engine/tween/node_tweens.h"

namespace boltara {

Task<> PauseFeedback::Play() { co_await Delay(pauseDuration); }

Task<> ScaleTweenFeedback::Play() {
  if (!target) {
    Log::Warning("ScaleTweenFeedback: no target is set, aborting");
    return {};
  }
  tween::Kill(*target);
  tween::Scale(*target, to, duration).SetEase(ease).From(from);
  // The tween is not awaited; the wait lasts pauseDuration, which Initialize took from duration,
  // so a later change to duration parts the two.
  return PauseFeedback::Play();
}

TextAppearFeedback::TextAppearFeedback(Typewriter& target, std::string text)
    : target(target), text(std::move(text)) {}

void TextAppearFeedback::Initialize() { target->ShowText(""); }

Task<> TextAppearFeedback::Play() {
  target->ShowText(text);
  return {};
}

TextDisappearFeedback::TextDisappearFeedback(Typewriter& target) : target(target) {}

Task<> TextDisappearFeedback::Play() {
  target->StartDisappearingText();
  return {};
}

}  // namespace boltara

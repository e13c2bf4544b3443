/*
 * Runs a clock from Begin and turns it into a scale for each glyph at every drawing. OnUpdate
 * advances the clock and ends a run through Skip, just as a caller may. Animate changes only the
 * copy that onDraw hands out, so the cached layout stays whole.
 */
#include "engine/text/typewriter.h"

#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/tween/ease.h"

namespace boltara {

void Typewriter::ShowText(std::string text) {
  Text::Beside(*this).SetText(std::move(text));
  StartShowingText();
}

void Typewriter::StartShowingText() { Begin(State::Appearing); }

void Typewriter::StartDisappearingText() { Begin(State::Disappearing); }

void Typewriter::Skip() {
  if (IsShowingText()) {
    // The state changes before the signal is raised, so a listener can start the next run.
    Begin(State::Shown);
    onTextShown.Raise();
  } else if (IsHidingText()) {
    Begin(State::Hidden);
    onTextDisappeared.Raise();
  }
}

Wait Typewriter::Finished() const {
  return WaitWhile([self = Ref<const Typewriter>(this)] {
    return self && self->IsActiveAndEnabled() && (self->IsShowingText() || self->IsHidingText());
  });
}

void Typewriter::OnCreate() { Text::Beside(*this).onDraw.Subscribe(*this, &Typewriter::Animate); }

void Typewriter::OnUpdate() {
  if (!IsShowingText() && !IsHidingText()) return;
  _elapsed += Time::Delta();
  const int lastCharacter = Text::Beside(*this).Geometry().characterCount - 1;
  // Eleven characters at 0.05 with a pop of 0.25 end after 10 * 0.05 + 0.25 = 0.75 seconds.
  if (_elapsed >= lastCharacter * secondsPerCharacter + popSeconds) Skip();
}

void Typewriter::Begin(State state) {
  _state = state;
  _elapsed = 0;
}

void Typewriter::Animate(TextGeometry& geometry) const {
  if (_state == State::Hidden) geometry.quads.clear();
  if (_state == State::Shown) return;
  for (GlyphQuad& quad : geometry.quads) {
    const float age = _elapsed - quad.character * secondsPerCharacter;
    // The order of the tests keeps a pop of zero seconds from dividing: any positive age is then
    // 1.
    const float progress = age <= 0 ? 0 : age >= popSeconds ? 1 : age / popSeconds;
    const float presence = IsShowingText() ? progress : 1 - progress;
    const float scale = Evaluate(Ease::OutBack, presence);
    const Vec2 middle = (quad.corners[0] + quad.corners[2]) / 2.0f;
    for (Vec2& corner : quad.corners) corner = Lerp(middle, corner, scale);
    if (presence <= 0) quad.alpha = 0;
  }
}

}  // namespace boltara

/*
 * Writes the prefix and a growing part of the animated text to the Text beside it, from OnEnable
 * until OnDisable cancels the loop.
 */
#include "ui/widgets/animate_text.h"

#include "engine/core/strings.h"
#include "engine/text/text.h"

namespace boltara {
namespace {

constexpr float kStepSeconds = 0.2f;

}  // namespace

AnimateText::AnimateText(std::string prefix, std::string textToAnimate)
    : prefix(std::move(prefix)), textToAnimate(std::move(textToAnimate)) {}

void AnimateText::OnEnable() { _cycle = Run(Cycle()); }

Task<> AnimateText::Cycle() {
  for (std::size_t shown = 0;;) {
    Text::Beside(*this).SetText(prefix + textToAnimate.substr(0, shown));
    co_await DelayRealTime(kStepSeconds);
    // Counts bytes but stops only where a character starts, so none is cut in two. For "..." it
    // goes 0, 1, 2 and back to 0.
    ++shown;
    while (shown < textToAnimate.size() && !StartsCharacter(textToAnimate[shown])) ++shown;
    if (shown >= textToAnimate.size()) shown = 0;
  }
}

}  // namespace boltara

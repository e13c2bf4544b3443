#pragma once

#include <string>

#include "engine/canvas/sprite.h"
#include "ui/theme/button_id.h"
#include "ui/theme/element.h"
#include "ui/theme/palette.h"

// Small pieces that show an amount or a state. Their words are the part "label", and their picture
// the part "icon".
namespace boltara {

// White words on a dark capsule.
Element Pill(std::string text, float height = 64);

struct CounterOptions {
  float width = 320;
  float height = 96;
  // The green plus at its right end.
  ButtonId plus;
  // The plus as a mere picture, for a counter that is itself the button.
  bool showsPlus = false;
};

// An icon and an amount, as for coins and lives.
Element CounterPill(Sprite icon, std::string text, const CounterOptions& options = {});
// A clock and the time that is left.
Element TimerPill(std::string text = {}, float width = 280);

// A count in a circle, which widens with it. Both sit on their parent's top right
// corner unless they are placed.
Element Badge(std::string text, Tone tone = Tone::Red);
Element RedDot();
// A few words on a coloured capsule, such as "HARD".
Element Tag(std::string text, Tone tone = Tone::Red, float height = 64);
// A title on a banner.
Element Ribbon(std::string text, Tone tone = Tone::Orange, float height = 180);

// A reward: its icon, with the amount over the lower edge. An ImageWithTextTMP sets both.
Element Amount(Sprite icon, std::string text, float size = 160);

struct ProgressOptions {
  Tone tone = Tone::Green;
  float width = 600;
  float height = 64;
  float amount = 0;
  std::string text;
};

// A CustomProgressBar, whose part "fill" is a SlicedFilledImage.
Element ProgressBar(const ProgressOptions& options = {});
// A UIProgressBarTMP, whose part "fill" grows from the left while its label counts along.
Element CountingBar(float width, Tone tone);

}  // namespace boltara

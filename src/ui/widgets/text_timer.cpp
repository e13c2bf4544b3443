/*
 * Writes the remaining time in its two leading units at each DoUpdate, and stays at 00:00 when
 * GetTime is negative.
 */
#include "ui/widgets/text_timer.h"

#include <fmt/core.h>

#include "engine/text/text.h"

namespace boltara {
namespace {

std::string Format(TimeSpan time) {
  if (time.Days() >= 1) return fmt::format("{}d {}h", time.Days(), time.Hours());
  if (time.Hours() >= 1) return fmt::format("{}h {}m", time.Hours(), time.Minutes());
  return fmt::format("{:02}:{:02}", time.Minutes(), time.Seconds());
}

}  // namespace

void TextTimer::DoUpdate() { Text::Beside(*this).SetText(Format(std::max(GetTime(), TimeSpan()))); }

}  // namespace boltara

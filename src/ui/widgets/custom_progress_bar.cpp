/*
 * Shows current over total as the fill and both figures in the label; a missing part or a total of
 * zero or less only logs an error.
 */
#include "ui/widgets/custom_progress_bar.h"

#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/text/text.h"

namespace boltara {

void CustomProgressBar::SetValue(float total, float current) {
  if (!fillImage || !valueText) {
    return Log::Error("Fill Image or Value Text not assigned in CustomProgressBar!");
  }
  if (total <= 0) return Log::Error("Total value must be greater than zero!");
  fillImage->SetFillAmount(current / total);
  valueText->SetText(fmt::format("{}/{}", current, total));
}

}  // namespace boltara

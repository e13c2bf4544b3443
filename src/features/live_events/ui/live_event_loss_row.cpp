#include "features/live_events/ui/live_event_loss_row.h"

#include "engine/text/text.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

constexpr float kIconSide = 150;
constexpr float kAmountSize = 72;

}  // namespace

Element LossRowLook(Sprite icon) {
  return Column(
             {.gap = 4}, Icon(std::move(icon), kIconSide),
             Title("0", {.size = kAmountSize, .outline = palette::Dark(Tone::Red)}).Name("amount"))
      .Finally([](Node& node) {
        // The row binds its text here, since it is added after its look.
        if (auto* row = node.Get<WarningLose_LiveOpsItem>())
          row->txtValue = *node.Find("amount")->GetInChildren<Text>();
      });
}

}  // namespace boltara

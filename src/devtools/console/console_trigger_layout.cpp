#include "devtools/console/console_trigger.h"
#include "devtools/console/options_console.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"

namespace boltara {
namespace {

// Over the popups, so that the console opens over any of them; under the tutorial and toasts.
constexpr int kSortOrder = sort_order::kTooltip + 1;
constexpr float kSize = 96;
// At the right edge, clear of the counters above and of the boosters below.
constexpr Vec2 kMargin{8, 0};

}  // namespace

void ConsoleTrigger::Build(Node& root) {
  auto& trigger = root.Add<ConsoleTrigger>();
  Node& canvas = AddCanvas(root, "ConsoleTriggerCanvas", kSortOrder);
  Mount(canvas, SafeRoot(IconButton(kButton, "icon/screw", {.tone = Tone::Grey, .size = kSize})
                             .Dock(anchor::kRight, kMargin)
                             .OnClick([] {
                               if (OptionsConsole* console = OptionsConsole::TryGet()) {
                                 console->ShowPanel();
                               }
                             })
                             .Hidden()
                             .Bind(trigger.button)));
}

void ConsoleTrigger::OnUpdate() {
  const OptionsConsole* console = OptionsConsole::TryGet();
  const bool shown = console && console->IsAvailable() && !console->IsPanelOpen();
  if (button && button->IsActiveSelf() != shown) button->SetActive(shown);
}

}  // namespace boltara

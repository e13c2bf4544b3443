#include <algorithm>

#include "board/scene/board_scene.h"
#include "contracts/scene_names.h"
#include "devtools/console/console_trigger.h"
#include "devtools/console/options_console.h"
#include "engine/canvas/for_developers.h"
#include "engine/scene/scenes.h"
#include "ui/popups/popups.h"
#include "ui/sort_order.h"
#include "ui/theme/theme.h"
#include "ui/toolkit.h"

namespace boltara {
namespace {

// Over the popups' layer, so that nothing of the screen below covers it; under the tutorial and
// toasts.
constexpr int kSortOrder = sort_order::kTooltip + 1;
constexpr float kSize = 84;
// In a level, under the pause button and left of the progress counter, above the board.
constexpr Vec2 kInLevel{40, kBoardTopBarHeight - 8};
// At home, at the right end just above the tab bar (200 high), below the feature buttons' columns
// and right of the Play button.
constexpr Vec2 kAtHome{8, 224};

Element TriggerButton(Vec2 anchor, Vec2 margin, Ref<Node>& field) {
  return IconButton(ConsoleTrigger::kButton, "icon/screw", {.tone = Tone::Grey, .size = kSize})
      .Dock(anchor, margin)
      .OnClick([] {
        if (OptionsConsole* console = OptionsConsole::TryGet()) console->ShowPanel();
      })
      .Hidden()
      .Bind(field);
}

void ShowIf(const Ref<Node>& button, bool shown) {
  if (button && button->IsActiveSelf() != shown) button->SetActive(shown);
}

}  // namespace

void ConsoleTrigger::Build(Node& root) {
  auto& trigger = root.Add<ConsoleTrigger>();
  Node& canvas = AddCanvas(root, "ConsoleTriggerCanvas", kSortOrder);
  canvas.Add<ForDevelopers>();
  Mount(canvas, SafeRoot(TriggerButton(anchor::kTopLeft, kInLevel, trigger.inLevel),
                         TriggerButton(anchor::kBottomRight, kAtHome, trigger.atHome)));
}

void ConsoleTrigger::OnUpdate() {
  const OptionsConsole* console = OptionsConsole::TryGet();
  const auto* popups = Services::TryGet<IPopupContainer>();
  const bool shown = console && console->IsAvailable() && !(popups && popups->HasPopupIsShowing());
  // By the scenes rather than the flow's state: the daily level and the tools' levels count too.
  const bool playing = std::ranges::any_of(kLevelScenes, &Scenes::IsLoaded);
  ShowIf(inLevel, shown && playing);
  ShowIf(atHome, shown && !playing);
}

}  // namespace boltara

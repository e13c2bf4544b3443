/*
 * Opens the pass's popups for callers of the interface and makes its small templates. The
 * service's season type and a plain name give the key, which picks the look.
 */
#include "features/battle_pass/ui/bp_ui_center.h"

#include <fmt/core.h>

#include "engine/core/enum_name.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "features/battle_pass/ui/bp_popup_main.h"
#include "features/battle_pass/ui/bp_popups.h"
#include "ui/ui_templates.h"

namespace boltara::BattlePass {

std::string GetPath(BattlePassType type, const std::string& firstName, bool useDovezPass) {
  if (type == BattlePassType::Dovez || useDovezPass) return firstName;
  const std::string theme(EnumName(type));
  return fmt::format("{}/{}_{}", theme, firstName, theme);
}

BattlePassType BattlePassUICenter::Theme() { return IBattlePassService::Service().Type(); }

Node& BattlePassUICenter::Create(const std::string& name, Node& parent) {
  // A theme may lack this template, so Find may come back empty and the plain key is tried next.
  // The ordinary theme has the same key both times.
  NodeBuilder build = UiTemplates::Find(RESOURCES + GetPath(Theme(), name, false));
  if (!build) build = UiTemplates::Get(RESOURCES + name);
  Node& node = Instantiate(parent, name, build);
  node.SetLocalPosition({0, 0, 0});
  node.SetLocalScale({1, 1, 1});
  return node;
}

// Run by the keep-alive object, so the opening does not hang on the caller's lifetime.
void BattlePassUICenter::Forget(TaskBase task) { Scenes::KeepAlive().Run(std::move(task)); }

void BattlePassUICenter::ShowPopupMain() { Open<BP_Popup_Main>(); }

void BattlePassUICenter::ShowPopupWarningLose(ELosePopupType type, Action onContinue) {
  Open<BP_Popup_WarningLose>({type, std::move(onContinue)});
}

}  // namespace boltara::BattlePass

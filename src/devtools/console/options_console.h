#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/console/base_cheat.h"
#include "engine/scene/component.h"
#include "framework/services/services.h"

namespace boltara {

class SROptions;

// The developer's console: the option containers it lists, whether it has been made available on
// this device, and its panel. It lasts for the whole run.
class OptionsConsole final : public Component {
 public:
  struct Category {
    std::string name;
    // Sorted by priority.
    std::vector<const OptionEntry*> entries;
  };

  static OptionsConsole* TryGet() { return Services::TryGet<OptionsConsole>(); }

  // From now on its trigger is on screen. Repeating it is harmless.
  void Init();
  bool IsAvailable() const { return _available; }

  void AddOptionContainer(std::shared_ptr<BaseCheat> container);
  void RemoveOptionContainer(const BaseCheat& container);
  bool HasOptionContainer(const BaseCheat& container) const;

  // In the order in which their first containers came.
  std::vector<Category> Categories() const;
  // The container that holds an entry, for keeping it alive while the entry is on screen.
  std::shared_ptr<BaseCheat> OwnerOf(const OptionEntry& entry) const;
  // Null when no listed container has it.
  const OptionEntry* Find(const std::string& category, const std::string& name) const;

  void ShowPanel();
  void HidePanel();
  bool IsPanelOpen() const;

  SROptions& Current() const { return *_main; }

  // The category that the panel shows, kept while it is closed.
  std::string openCategory = "_Main_";

  // Raised when a container comes or goes.
  Signal<> onChanged;
  // Raised when a container reports that one of its values has changed.
  Signal<> onValueChanged;

 protected:
  void OnCreate() override;

 private:
  bool _available = false;
  std::vector<std::shared_ptr<BaseCheat>> _containers;
  std::shared_ptr<SROptions> _main;
};

}  // namespace boltara

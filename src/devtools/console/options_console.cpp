/*
 * Keeps the list of option containers and merges their entries into the categories that the panel
 * shows. OnCreate puts SROptions in first, so its category leads. Adding or removing a container
 * raises onChanged once the list is up to date, which rebuilds an open panel, while a container's
 * PropertyChanged is passed on as onValueChanged, which only refreshes the values. The entry
 * pointers handed out point into the containers, so whoever keeps one should hold the container
 * from OwnerOf as well.
 */
#include "devtools/console/options_console.h"

#include <algorithm>
#include <map>

#include "devtools/console/popup_options_console.h"
#include "devtools/console/sr_options.h"
#include "ui/app.h"

namespace boltara {

void BaseCheat::HideOptions() {
  if (OptionsConsole* console = OptionsConsole::TryGet()) console->HidePanel();
}

void OptionsConsole::OnCreate() {
  _main = std::make_shared<SROptions>();
  AddOptionContainer(_main);
}

void OptionsConsole::Init() { _available = true; }

void OptionsConsole::AddOptionContainer(std::shared_ptr<BaseCheat> container) {
  // Subscribes before the push below, which moves `container` away and leaves it null.
  container->PropertyChanged.Subscribe(*this,
                                       [this](const std::string&) { onValueChanged.Raise(); });
  _containers.push_back(std::move(container));
  onChanged.Raise();
}

void OptionsConsole::RemoveOptionContainer(const BaseCheat& container) {
  std::erase_if(_containers, [&](const auto& listed) { return listed.get() == &container; });
  onChanged.Raise();
}

bool OptionsConsole::HasOptionContainer(const BaseCheat& container) const {
  return std::ranges::any_of(_containers,
                             [&](const auto& listed) { return listed.get() == &container; });
}

std::vector<OptionsConsole::Category> OptionsConsole::Categories() const {
  std::vector<Category> categories;
  for (const auto& container : _containers) {
    for (const OptionEntry& entry : container->Entries()) {
      auto found = std::ranges::find(categories, entry.category, &Category::name);
      if (found == categories.end()) {
        // The insertion may move the whole vector, so `found` is taken anew from its result.
        found = categories.insert(categories.end(), Category{.name = entry.category});
      }
      found->entries.push_back(&entry);
    }
  }
  // By priority, and by the order of the tables within one priority.
  for (Category& category : categories) {
    std::vector<std::pair<int, const OptionEntry*>> order;
    for (const OptionEntry* entry : category.entries) {
      order.emplace_back(static_cast<int>(order.size()), entry);
    }
    // std::ranges::sort may reorder equal elements, so each entry carries its first position as a
    // tie-breaker. Priorities 0, -100, -100 give (0, 0), (-100, 1), (-100, 2), and the order
    // becomes second, third, first.
    std::ranges::sort(order, [](const auto& a, const auto& b) {
      return std::pair(a.second->sortPriority, a.first) <
             std::pair(b.second->sortPriority, b.first);
    });
    for (size_t i = 0; i < order.size(); ++i) category.entries[i] = order[i].second;
  }
  return categories;
}

std::shared_ptr<BaseCheat> OptionsConsole::OwnerOf(const OptionEntry& entry) const {
  for (const auto& container : _containers) {
    for (const OptionEntry& own : container->Entries()) {
      // Compared by address, so a copy of an entry has no owner here.
      if (&own == &entry) return container;
    }
  }
  return nullptr;
}

const OptionEntry* OptionsConsole::Find(const std::string& category,
                                        const std::string& name) const {
  for (const auto& container : _containers) {
    for (const OptionEntry& entry : container->Entries()) {
      // If two containers share both names, the one listed first wins.
      if (entry.category == category && entry.name == name) return &entry;
    }
  }
  return nullptr;
}

void OptionsConsole::ShowPanel() {
  if (!IsPanelOpen()) App::OpenPopup<PopupOptionsConsole>();
}

void OptionsConsole::HidePanel() {
  if (auto* panel = App::PopupContainer().GetPopup<PopupOptionsConsole>()) panel->Close();
}

bool OptionsConsole::IsPanelOpen() const {
  return App::PopupContainer().GetPopup<PopupOptionsConsole>() != nullptr;
}

}  // namespace boltara

#include "devtools/console/popup_options_console.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "devtools/console/console_rows.h"
#include "devtools/console/options_console.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_field.h"
#include "engine/text/text.h"
#include "ui/buttons/v_button.h"
#include "ui/theme/theme.h"

namespace boltara {
namespace {

// Read-only texts such as the remote values are rebuilt this often, not every frame.
constexpr int kRefreshFrames = 30;

VButton* ButtonOfRow(Node& row, const OptionEntry& entry) {
  if (row.Name() == entry.name) return row.Get<VButton>();
  Node* button = row.Find(entry.name);
  return button ? button->Get<VButton>() : nullptr;
}

}  // namespace

std::string PopupOptionsConsole::ReadValue(const OptionEntry& entry) {
  if (!entry.read) return {};
  try {
    return entry.read();
  } catch (const std::exception& error) {
    return std::string("Unavailable: ") + error.what();
  }
}

void PopupOptionsConsole::OnAwake() {
  if (OptionsConsole* console = OptionsConsole::TryGet()) {
    console->onChanged.Subscribe(*this, [this] { Rebuild(); });
    // Only the values: the tap that took the keyboard from a field may be on its way to a button.
    console->onValueChanged.Subscribe(*this, [this] { Refresh(); });
  }
  Rebuild();
}

void PopupOptionsConsole::OnUpdate() {
  for (Row& row : _rows) {
    if (!row.field) continue;
    const bool focused = row.field->IsFocused();
    // A value is edited from its end, wherever the field was touched.
    if (focused && !row.focused) row.field->SetTextWithoutNotify(row.field->GetText());
    row.focused = focused;
  }
  if (++_frames % kRefreshFrames == 0) Refresh();
}

void PopupOptionsConsole::OpenCategoryNamed(const std::string& name) {
  if (OptionsConsole* console = OptionsConsole::TryGet()) console->openCategory = name;
  Rebuild();
}

void PopupOptionsConsole::Rebuild() {
  OptionsConsole* console = OptionsConsole::TryGet();
  if (!console || !tabs || !list) return;
  const auto categories = console->Categories();
  std::vector<std::string> names;
  for (const auto& category : categories) names.push_back(category.name);
  // A category whose container has gone leaves the panel on the main one.
  if (std::ranges::find(names, console->openCategory) == names.end()) {
    console->openCategory = kMainCategory;
  }
  BuildTabs(names, console->openCategory);
  BuildRows(console->openCategory);
}

void PopupOptionsConsole::BuildTabs(const std::vector<std::string>& names,
                                    const std::string& open) {
  tabs->DestroyChildren();
  for (const std::string& name : names) {
    Mount(*tabs,
          CategoryTab(name, name == open).OnClick([this, name] { OpenCategoryNamed(name); }));
  }
}

void PopupOptionsConsole::BuildRows(const std::string& open) {
  list->DestroyChildren();
  _rows.clear();
  if (txtCategory) txtCategory->SetText(open);
  // Another category starts at its top.
  if (std::exchange(_builtCategory, open) != open) {
    if (auto* view = list->GetInParents<ScrollView>()) {
      view->StopMovement();
      view->SetNormalizedPosition(kAxisY, 1);
    }
  }
  for (const auto& category : OptionsConsole::TryGet()->Categories()) {
    if (category.name != open) continue;
    for (const OptionEntry* entry : category.entries) AddRow(*entry);
  }
}

void PopupOptionsConsole::AddRow(const OptionEntry& entry) {
  Row& row =
      _rows.emplace_back(Row{.entry = &entry, .owner = OptionsConsole::TryGet()->OwnerOf(entry)});
  const std::shared_ptr<BaseCheat> owner = row.owner;
  Node& node = Mount(*list, EntryRow(entry, ReadValue(entry)));
  if (auto* button = ButtonOfRow(node, entry)) {
    button->RegisterOnClick(*this, [this, &entry, owner] {
      if (entry.kind == OptionKind::Button) {
        if (entry.press) entry.press();
        Refresh();
      } else {
        // A switch or a choice changes its look as well as its words.
        if (entry.write) entry.write(NextValue(entry, ReadValue(entry)));
        Rebuild();
      }
    });
  }
  row.node = &node;
  row.shown = ReadValue(entry);
  if (auto* field = node.GetInChildren<TextField>()) {
    row.field = field;
    field->SetTextWithoutNotify(ReadValue(entry));
    // A field that was only tapped into writes nothing as it is left, since the level's field
    // starts a level when written.
    auto edited = std::make_shared<bool>(false);
    field->onValueChanged.Subscribe(*this, [edited](const std::string&) { *edited = true; });
    // Only the values change here: the tap that took the keyboard away may be on its way to a
    // button of this panel.
    field->onEndEdit.Subscribe(*this, [this, &entry, owner, edited](const std::string& text) {
      if (entry.write && std::exchange(*edited, false)) entry.write(text);
      Refresh();
    });
  }
}

void PopupOptionsConsole::Refresh() {
  for (Row& row : _rows) {
    const std::string value = ReadValue(*row.entry);
    if (row.field) {
      if (!row.field->IsFocused()) row.field->SetTextWithoutNotify(value);
    } else if (row.node && value != row.shown) {
      row.shown = value;
      ShowValue(*row.node, *row.entry, value);
    }
  }
}

}  // namespace boltara

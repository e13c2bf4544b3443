#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/console/base_cheat.h"
#include "ui/popups/popup.h"

namespace boltara {

class Node;
class Text;
class TextField;

// The console's panel: a tab for each category and the entries of the open one, which show their
// values as they change.
class PopupOptionsConsole final : public Popup {
 public:
  static constexpr const char* kMainCategory = "_Main_";

  Ref<Node> tabs, list;
  Ref<Text> txtCategory;

  void OpenCategoryNamed(const std::string& name);

  // Shown in place of a value that could not be read.
  static std::string ReadValue(const OptionEntry& entry);

 protected:
  void OnAwake() override;
  void OnUpdate() override;

 private:
  struct Row {
    const OptionEntry* entry = nullptr;
    // Holds the entry's container while its row is on screen.
    std::shared_ptr<BaseCheat> owner;
    Ref<Node> node;
    Ref<TextField> field;
    std::string shown;
    bool focused = false;
  };

  void Rebuild();
  void BuildTabs(const std::vector<std::string>& names, const std::string& open);
  void BuildRows(const std::string& open);
  void AddRow(const OptionEntry& entry);
  void Refresh();

  std::vector<Row> _rows;
  std::string _builtCategory;
  int _frames = 0;
};

void BuildOptionsConsole(PopupOptionsConsole& popup);

}  // namespace boltara

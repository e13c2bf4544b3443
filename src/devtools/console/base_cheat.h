#pragma once

#include <string>
#include <vector>

#include "devtools/console/option_entry.h"
#include "engine/core/signal.h"

namespace boltara {

// What every option container of the console is made of: a category's entries, written as a
// table, and the change notice by which the console shows a new value at once.
class BaseCheat {
 public:
  virtual ~BaseCheat() = default;

  // The entries, in the order of the table; each names its own category.
  const std::vector<OptionEntry>& Entries() const { return _entries; }

  Signal<const std::string&> PropertyChanged;

 protected:
  void SetEntries(OptionList list) { _entries = list.Take(); }
  void SetEntries(std::vector<OptionEntry> entries) { _entries = std::move(entries); }

  void OnPropertyChanged(const std::string& name) { PropertyChanged.Raise(name); }

  // Assigns, and tells the console only when the value is new. Answers whether it was.
  template <class T>
  bool SetField(T& field, const T& value, const std::string& name) {
    if (field == value) return false;
    field = value;
    OnPropertyChanged(name);
    return true;
  }

  // Closes the console's panel.
  static void HideOptions();

 private:
  std::vector<OptionEntry> _entries;
};

}  // namespace boltara

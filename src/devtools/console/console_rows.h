#pragma once

#include <string>

#include "devtools/console/option_entry.h"
#include "ui/theme/element.h"

namespace boltara {

class Node;

// The panel's pieces. An entry's button, or its field, is named after the entry; a tab is named
// "tab" followed by its category.
Element CategoryTab(const std::string& category, bool open);
Element EntryRow(const OptionEntry& entry, const std::string& value);

// A field shows its value itself, and a button has none.
void ShowValue(Node& row, const OptionEntry& entry, const std::string& value);
// What a tap on a switch or a choice writes.
std::string NextValue(const OptionEntry& entry, const std::string& current);

}  // namespace boltara

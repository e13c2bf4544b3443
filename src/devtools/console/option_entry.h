#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_name.h"

namespace boltara {

enum class OptionKind { Number, Integer, Bool, Enumeration, Text, ReadOnly, Button };

// One field or button of the console. Every field shows what `read` answers; `write` takes the
// text that was typed or chosen, and ignores text that is not of its kind.
struct OptionEntry {
  std::string name;
  std::string category;
  OptionKind kind = OptionKind::Button;
  // Lower first; entries of equal priority keep the order of their container.
  int sortPriority = 0;
  std::function<std::string()> read;
  std::function<void(std::string_view)> write;
  std::function<void()> press;
  // The members of an enumeration, in order.
  std::vector<std::string> choices;
};

// The whole part of a number, within what an int holds.
int WholeNumber(double value);

// Parses the whole text, or answers false.
bool ParseNumber(std::string_view text, double& value);
bool ParseInteger(std::string_view text, int& value);

// The entries of one category, written as a table in a container's constructor.
class OptionList {
 public:
  explicit OptionList(std::string category) : _category(std::move(category)) {}

  OptionList& Number(std::string name, std::function<double()> get, std::function<void(double)> set,
                     int priority = 0);
  OptionList& Integer(std::string name, std::function<int()> get, std::function<void(int)> set,
                      int priority = 0);
  OptionList& Bool(std::string name, std::function<bool()> get, std::function<void(bool)> set,
                   int priority = 0);
  OptionList& Text(std::string name, std::function<std::string()> get,
                   std::function<void(std::string)> set, int priority = 0);
  OptionList& ReadOnly(std::string name, std::function<std::string()> get, int priority = 0);
  OptionList& Button(std::string name, std::function<void()> press, int priority = 0);

  template <DescribedEnum Enum>
  OptionList& Enumeration(std::string name, std::function<Enum()> get,
                          std::function<void(Enum)> set, int priority = 0) {
    OptionEntry& entry = Push(std::move(name), OptionKind::Enumeration, priority);
    entry.read = [get] { return EnumName(get()); };
    entry.write = [set](std::string_view text) {
      if (const auto value = ParseEnum<Enum>(text)) set(*value);
    };
    for (const Enum value : EnumValues<Enum>()) entry.choices.push_back(EnumName(value));
    return *this;
  }

  std::vector<OptionEntry> Take() { return std::move(_entries); }

 private:
  OptionEntry& Push(std::string name, OptionKind kind, int priority);

  std::string _category;
  std::vector<OptionEntry> _entries;
};

}  // namespace boltara

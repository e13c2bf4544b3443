/*
 * Turns typed getters and setters into entries that the console can read and write as text. Each
 * builder method pushes one entry under the list's category, fills in the functions its kind needs
 * and returns the list for chaining. Text that does not parse is dropped before the setter is
 * called, so setters see valid values only.
 */
#include "devtools/console/option_entry.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace boltara {

int WholeNumber(double value) {
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  // Truncation goes towards zero, so -2.9 becomes -2. The clamp is done in double, because casting
  // a value outside the range of int is undefined. It does not catch NaN, which ParseNumber
  // refuses beforehand.
  return static_cast<int>(std::clamp(std::trunc(value), kLowest, kHighest));
}

bool ParseNumber(std::string_view text, double& value) {
  double parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text has to be used up, so "12x" and an empty text fail. The finite check is needed
  // because from_chars accepts "inf" and "nan". On failure the caller's value is left as it was.
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

bool ParseInteger(std::string_view text, int& value) {
  int parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // "2.5" fails because parsing stops at the point, "+5" because from_chars takes no plus sign,
  // and a number too large for int because of the error code.
  if (error != std::errc{} || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

OptionEntry& OptionList::Push(std::string name, OptionKind kind, int priority) {
  // The reference points into the list and is meant to be used before the next entry is added.
  return _entries.emplace_back(OptionEntry{
      .name = std::move(name), .category = _category, .kind = kind, .sortPriority = priority});
}

OptionList& OptionList::Number(std::string name, std::function<double()> get,
                               std::function<void(double)> set, int priority) {
  OptionEntry& entry = Push(std::move(name), OptionKind::Number, priority);
  entry.read = [get] { return fmt::format("{}", get()); };
  entry.write = [set](std::string_view text) {
    double value = 0;
    if (ParseNumber(text, value)) set(value);
  };
  return *this;
}

OptionList& OptionList::Integer(std::string name, std::function<int()> get,
                                std::function<void(int)> set, int priority) {
  OptionEntry& entry = Push(std::move(name), OptionKind::Integer, priority);
  entry.read = [get] { return std::to_string(get()); };
  entry.write = [set](std::string_view text) {
    int value = 0;
    if (ParseInteger(text, value)) set(value);
  };
  return *this;
}

OptionList& OptionList::Bool(std::string name, std::function<bool()> get,
                             std::function<void(bool)> set, int priority) {
  OptionEntry& entry = Push(std::move(name), OptionKind::Bool, priority);
  entry.read = [get] { return get() ? "true" : "false"; };
  entry.write = [set](std::string_view text) {
    // Only the two words that read produces are accepted; "True" or "1" changes nothing.
    if (text == "true" || text == "false") set(text == "true");
  };
  return *this;
}

OptionList& OptionList::Text(std::string name, std::function<std::string()> get,
                             std::function<void(std::string)> set, int priority) {
  OptionEntry& entry = Push(std::move(name), OptionKind::Text, priority);
  entry.read = std::move(get);
  // The view is copied into a string, so the setter may keep the text.
  entry.write = [set](std::string_view text) { set(std::string(text)); };
  return *this;
}

OptionList& OptionList::ReadOnly(std::string name, std::function<std::string()> get, int priority) {
  // Only read is filled in, so the entry has nothing to write or press.
  Push(std::move(name), OptionKind::ReadOnly, priority).read = std::move(get);
  return *this;
}

OptionList& OptionList::Button(std::string name, std::function<void()> press, int priority) {
  Push(std::move(name), OptionKind::Button, priority).press = std::move(press);
  return *this;
}

}  // namespace boltara

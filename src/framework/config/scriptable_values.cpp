/*
 * Converts plain values to text and back, and keeps them in the preferences. FromText and ToText
 * call themselves for the elements of a list, so one pair serves every form instantiated below.
 * Parsing and loading both end in SetValue, which also notifies.
 */
#include "framework/config/scriptable_values.h"

#include <optional>
#include <type_traits>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace boltara {

namespace {

constexpr char kSeparator[] = "|";

template <class T>
std::optional<T> FromText(const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_arithmetic_v<T>) {
    // A text of "1,5" reaches Parse as "1.5".
    return Parse<T>(ReplaceAll(text, ",", "."));
  } else {
    T elements;
    for (const std::string& piece : Split(text, kSeparator[0])) {
      const auto element = FromText<typename T::value_type>(piece);
      // One unreadable element rejects the whole list, so ParseValue sets the full default and not
      // a shortened list.
      if (!element) return std::nullopt;
      elements.push_back(*element);
    }
    return elements;
  }
}

template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>) {
    return fmt::format("{}", value);
  } else {
    std::vector<std::string> pieces;
    for (const auto& element : value) pieces.push_back(ToText<typename T::value_type>(element));
    return Join(pieces, kSeparator);
  }
}

}  // namespace

template <class TValue>
void ScriptableValue<TValue>::ParseValue(const std::string& data) {
  this->SetValue(FromText<TValue>(data).value_or(this->defaultValue));
}

template <class TValue>
std::string ScriptableValue<TValue>::GetStringValue() const {
  return ToText(this->Value());
}

template <class TValue>
void ScriptableValue<TValue>::SavePrefValue() {
  // A bool is integral too, so true is stored as the 1 that LoadPrefValue looks for.
  if constexpr (std::is_integral_v<TValue>) {
    Preferences().SetInt(this->prefKey, this->Value());
  } else if constexpr (std::is_same_v<TValue, float>) {
    Preferences().SetFloat(this->prefKey, this->Value());
  } else {
    ScriptableVariable<TValue>::SavePrefValue();
  }
}

// OnLoaded calls this only for a saved asset, so SetValue writes the value it has just read back
// to its key.
template <class TValue>
void ScriptableValue<TValue>::LoadPrefValue() {
  if constexpr (std::is_same_v<TValue, bool>) {
    this->SetValue(Preferences().GetInt(this->prefKey, this->defaultValue) == 1);
  } else if constexpr (std::is_same_v<TValue, int>) {
    this->SetValue(Preferences().GetInt(this->prefKey, this->defaultValue));
  } else if constexpr (std::is_same_v<TValue, float>) {
    this->SetValue(Preferences().GetFloat(this->prefKey, this->defaultValue));
  } else {
    // Strings and lists are stored as text, which the base class reads through ParseValue.
    ScriptableVariable<TValue>::LoadPrefValue();
  }
}

// The member bodies are visible only in this file, so a new form needs its own line here to link.
template class ScriptableValue<bool>;
template class ScriptableValue<int>;
template class ScriptableValue<float>;
template class ScriptableValue<std::string>;
template class ScriptableValue<std::vector<bool>>;
template class ScriptableValue<std::vector<int>>;
template class ScriptableValue<std::vector<float>>;
template class ScriptableValue<std::vector<std::string>>;

}  // namespace boltara

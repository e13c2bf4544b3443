#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <boost/mp11.hpp>

#include "engine/json/json_convert.h"

namespace boltara {

// The members of an analytics record as texts, in order; the first one names the event.
struct EventRecord {
  // Enumerations give their names, and empty optionals are left out.
  template <class Record>
  static EventRecord Of(const Record& record) {
    EventRecord result;
    boost::mp11::mp_for_each<MembersOf<Record>>(
        [&](auto member) { result.Add(member.name, record.*member.pointer); });
    return result;
  }

  std::vector<std::pair<std::string, std::string>> fields;

 private:
  template <class T>
  void Add(const char* name, const T& value) {
    if constexpr (requires { value.has_value(); }) {
      if (value) Add(name, *value);
    } else if constexpr (std::is_enum_v<T>) {
      fields.emplace_back(name, EnumName(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      fields.emplace_back(name, value ? "True" : "False");
    } else {
      fields.emplace_back(name, fmt::format("{}", value));
    }
  }
};

}  // namespace boltara

/*
 * Picks at compile time how each type turns into Json and back. FromJson makes a fresh value and
 * hands it to ReadInto, which chooses a branch by type; records, lists and maps go through the
 * loops in detail, whose readers call ReadInto again for the parts. ToJson recurses in a similar
 * way. The order of the branches matters, because a type can fit several of them. Reading works in
 * place, so a JsonError may leave the target partly filled.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/describe.hpp>

#include "engine/core/enum_name.h"
#include "engine/core/math.h"
#include "engine/json/json.h"

// Converts between Json and: numbers, texts, enumerations (written as numbers, read from numbers or
// names), vectors, sets, maps, optionals, Vec2/3/4 and Quat ([x, y, ...]), Rgba ("#ff8800" or
// [r, g, b, a]), DateTime, and records with a BOOST_DESCRIBE_STRUCT line. A member that the text
// lacks keeps its initial value; one that the record lacks is ignored. Any other type joins in with
// a ReadJson and a WriteJson overload of its own.
namespace boltara {

class DateTime;

// The target is a non-const reference, so no overload applies through a number conversion: an int
// can't reach the float one.
void ReadJson(const Json& json, Json& value);
void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, std::int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, Vec2& value);
void ReadJson(const Json& json, Vec3& value);
void ReadJson(const Json& json, Vec4& value);
void ReadJson(const Json& json, Quat& value);
void ReadJson(const Json& json, Rgba& value);
void ReadJson(const Json& json, DateTime& value);

Json WriteJson(const Vec2& value);
Json WriteJson(const Vec3& value);
Json WriteJson(const Vec4& value);
Json WriteJson(const Quat& value);
Json WriteJson(const Rgba& value);
Json WriteJson(const DateTime& value);

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

// Those of described base classes come first.
template <class T>
using MembersOf = boost::describe::describe_members<T, boost::describe::mod_any_access |
                                                           boost::describe::mod_inherited>;

// Declared ahead, since the helpers below call it again for nested values.
template <class T>
Json ToJson(const T& value);

// Throws a JsonError that names the member at fault.
template <class T>
void ReadInto(const Json& json, T& value);

template <class T>
T FromJson(const Json& json) {
  // Value-initialised, so members that the text lacks have their defaults.
  T value{};
  ReadInto(json, value);
  return value;
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(Json::Parse(text));
}

namespace detail {

template <class T>
concept OptionalLike = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept MapLike = requires { typename T::mapped_type; };

// The loops and the error handling are compiled once, and reach each type through one of these.
using JsonReader = void (*)(const Json& json, void* target);
using JsonEntryReader = void (*)(const std::string& key, const Json& json, void* target);

void RequireObject(const Json& json);
void ReadMember(const Json& object, const char* name, void* target, JsonReader read, bool skipNull);
void ReadItems(const Json& array, void* target, JsonReader read);
void ReadEntries(const Json& object, void* target, JsonEntryReader read);
std::int64_t ReadEnum(const Json& json, std::span<const EnumEntry> entries);
std::int64_t ReadNumericKey(const std::string& key, std::span<const EnumEntry> entries);

template <class T>
void ReadErased(const Json& json, void* target) {
  // Nothing checks this cast, so a reader must be paired with a target of exactly its T, as
  // ReadField does.
  ReadInto(json, *static_cast<T*>(target));
}

template <class T>
void ReadField(const Json& object, const char* name, T& field) {
  // Passing DescribedRecord as skipNull lets null leave a nested record unchanged, where
  // RequireObject would throw.
  ReadMember(object, name, &field, &ReadErased<T>, DescribedRecord<T>);
}

// The list argument serves just to deduce Field; the fold reads the members in list order.
template <class T, template <class...> class List, class... Field>
void ReadFields([[maybe_unused]] const Json& json, [[maybe_unused]] T& record, List<Field...>) {
  (ReadField(json, Field::name, record.*Field::pointer), ...);
}

template <class T, template <class...> class List, class... Field>
Json WriteFields([[maybe_unused]] const T& record, List<Field...>) {
  // Starting from an object makes a record without members {} and not null, which RequireObject
  // would refuse on reading.
  Json json = Json::Object();
  (json.Set(Field::name, ToJson(record.*Field::pointer)), ...);
  return json;
}

template <class Map>
void ReadEntry(const std::string& key, const Json& json, void* target) {
  using Key = Map::key_type;
  Map& map = *static_cast<Map*>(target);
  if constexpr (std::is_same_v<Key, std::string>) {
    // map[key] makes the entry first and then reads into it, so the entry exists even when its
    // value throws.
    ReadInto(json, map[key]);
  } else {
    ReadInto(json, map[static_cast<Key>(ReadNumericKey(key, EnumEntries<Key>()))]);
  }
}

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_same_v<Key, std::string>) {
    return key;
  } else {
    return NameOf(EnumEntries<Key>(), static_cast<std::int64_t>(key));
  }
}

template <class List>
void ReadItem(const Json& json, void* target) {
  List& list = *static_cast<List*>(target);
  if constexpr (requires { typename List::key_type; }) {
    // A std::set drops an item that is there already.
    list.insert(FromJson<typename List::value_type>(json));
  } else {
    list.push_back(FromJson<typename List::value_type>(json));
  }
}

}  // namespace detail

template <class T>
void ReadInto(const Json& json, T& value) {
  // Look-up by argument finds overloads in boltara or in the type's own namespace. This branch
  // comes first, so std::string never gets to the list branch although it has clear().
  if constexpr (requires { ReadJson(json, value); }) {
    ReadJson(json, value);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(detail::ReadEnum(json, EnumEntries<T>()));
  } else if constexpr (DescribedRecord<T>) {
    detail::RequireObject(json);
    detail::ReadFields(json, value, MembersOf<T>());
  } else if constexpr (detail::OptionalLike<T>) {
    value = json.IsNull() ? T() : T(FromJson<typename T::value_type>(json));
  } else if constexpr (detail::MapLike<T>) {
    // Old entries go, so a default that the record filled in is replaced, not added to.
    value.clear();
    detail::ReadEntries(json, &value, &detail::ReadEntry<T>);
  } else {
    static_assert(requires { value.clear(); }, "Describe this type, or give it a ReadJson");
    value.clear();
    detail::ReadItems(json, &value, &detail::ReadItem<T>);
  }
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_convertible_v<const T&, Json>) {
    // Covers Json itself, bools, numbers and strings. A string has begin(), so it must be caught
    // before the list branch.
    return value;
  } else if constexpr (requires { WriteJson(value); }) {
    return WriteJson(value);
  } else if constexpr (DescribedRecord<T>) {
    return detail::WriteFields(value, MembersOf<T>());
  } else if constexpr (detail::OptionalLike<T>) {
    // An empty optional is written as null, not left out, and reads back as empty.
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::MapLike<T>) {
    Json json = Json::Object();
    // Keys must give different texts, as Set overwrites a member of the same name.
    for (const auto& [key, item] : value) json.Set(detail::KeyText(key), ToJson(item));
    return json;
  } else {
    static_assert(requires { value.begin(); }, "Describe this type, or give it a WriteJson");
    Json json = Json::Array();
    for (const auto& item : value) json.Push(ToJson(item));
    return json;
  }
}

}  // namespace boltara

/*
 * Reads and writes the basic value types, and holds the type-blind loops behind records, lists and
 * maps. Each loop hands an element and an untyped target to a reader function, and on a JsonError
 * adds its own step, so that the full path builds up from the innermost value outwards. The loops
 * leave clearing the target to the caller.
 */
#include "engine/json/json_convert.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/date_time.h"
#include "engine/core/strings.h"

namespace boltara {
namespace {

// The numbers that JSON lacks are written as texts.
std::optional<float> NonFinite(const Json& json) {
  if (!json.IsString()) return std::nullopt;
  if (json.AsString() == "NaN") return NAN;
  if (json.AsString() == "Infinity") return INFINITY;
  if (json.AsString() == "-Infinity") return -INFINITY;
  return std::nullopt;
}

void ReadFloats(const Json& json, std::initializer_list<float*> targets) {
  // Null is refused here, although Items would read it as empty. With the size checked, the
  // iterator can't run past the end.
  if (!json.IsArray() || json.Items().size() != targets.size()) {
    throw JsonError(fmt::format("expected an array of {} numbers", targets.size()));
  }
  auto item = json.Items().begin();
  // Targets are written one at a time: if the third item throws, the first two are already
  // changed.
  for (float* target : targets) ReadJson(*item++, *target);
}

template <class T>
T Require(std::optional<T> parsed, const std::string& text, const char* kind) {
  if (!parsed) throw JsonError(fmt::format("\"{}\" is not {}", text, kind));
  return *parsed;
}

}  // namespace

void ReadJson(const Json& json, Json& value) { value = json; }
void ReadJson(const Json& json, bool& value) { value = json.AsBool(); }
void ReadJson(const Json& json, int& value) { value = json.AsInt(); }
void ReadJson(const Json& json, std::int64_t& value) { value = json.AsLong(); }
void ReadJson(const Json& json, Vec2& value) { ReadFloats(json, {&value.x, &value.y}); }
void ReadJson(const Json& json, Vec3& value) { ReadFloats(json, {&value.x, &value.y, &value.z}); }
void ReadJson(const Json& json, Vec4& value) {
  ReadFloats(json, {&value.x, &value.y, &value.z, &value.w});
}
void ReadJson(const Json& json, Quat& value) {
  ReadFloats(json, {&value.x, &value.y, &value.z, &value.w});
}

void ReadJson(const Json& json, float& value) {
  const auto special = NonFinite(json);
  // A text other than the three special ones goes on to AsFloat, which throws.
  value = special ? *special : json.AsFloat();
}

void ReadJson(const Json& json, double& value) {
  const auto special = NonFinite(json);
  value = special ? *special : json.AsDouble();
}

void ReadJson(const Json& json, std::string& value) {
  // Null becomes an empty text instead of an error.
  value = json.IsNull() ? "" : json.AsString();
}

void ReadJson(const Json& json, Rgba& value) {
  if (json.IsString()) {
    value = Require(ParseColor(json.AsString()), json.AsString(), "a colour");
  } else {
    // An array must have all four channels; three numbers throw.
    ReadFloats(json, {&value.r, &value.g, &value.b, &value.a});
  }
}

void ReadJson(const Json& json, DateTime& value) {
  value = Require(DateTime::ParseIso(json.AsString()), json.AsString(), "a date and time");
}

Json WriteJson(const Vec2& value) { return Json::Array({value.x, value.y}); }
Json WriteJson(const Vec3& value) { return Json::Array({value.x, value.y, value.z}); }
Json WriteJson(const Vec4& value) { return Json::Array({value.x, value.y, value.z, value.w}); }
Json WriteJson(const Quat& value) { return Json::Array({value.x, value.y, value.z, value.w}); }
Json WriteJson(const Rgba& value) { return Json::Array({value.r, value.g, value.b, value.a}); }
Json WriteJson(const DateTime& value) { return value.ToIso(); }

namespace detail {

void RequireObject(const Json& json) {
  if (!json.IsObject()) throw JsonError("expected an object");
}

void ReadMember(const Json& object, const char* name, void* target, JsonReader read,
                bool skipNull) {
  const Json* member = object.Find(name);
  // A missing member leaves the target as it was. Null does so too only with skipNull; otherwise
  // the reader decides, and the one for int, for example, throws.
  if (!member || (skipNull && member->IsNull())) return;
  try {
    read(*member, target);
  } catch (const JsonError& error) {
    throw error.Within(name);
  }
}

void ReadItems(const Json& array, void* target, JsonReader read) {
  // Null counts as an empty array, so nothing is read.
  const Json::ItemList& items = array.Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    try {
      read(items[i], target);
    } catch (const JsonError& error) {
      throw error.Within(fmt::format("[{}]", i));
    }
  }
}

void ReadEntries(const Json& object, void* target, JsonEntryReader read) {
  for (const auto& [key, value] : object.Members()) {
    try {
      read(key, value, target);
    } catch (const JsonError& error) {
      throw error.Within(key);
    }
  }
}

std::int64_t ReadEnum(const Json& json, std::span<const EnumEntry> entries) {
  // A number must fit an int, but need not be among the entries.
  return json.IsString() ? ReadNumericKey(json.AsString(), entries) : json.AsInt();
}

std::int64_t ReadNumericKey(const std::string& key, std::span<const EnumEntry> entries) {
  // Names are tried first, then digits: "3" gives 3 if no entry is called that, and other text
  // throws.
  const auto named = ValueOf(entries, key);
  return named ? *named : Require(ParseLong(key), key, "a known name or a number");
}

}  // namespace detail
}  // namespace boltara

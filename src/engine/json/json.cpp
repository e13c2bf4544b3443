/*
 * Implements a JSON value as a variant, with the checked ways to read and change it. The As calls
 * throw JsonError on a wrong kind, while Find, indexing and Or answer quietly with nothing, null
 * or the fallback. Set and MergePatch reach members through Slot, which finds or adds one, and a
 * null value turns into the container that the first change needs.
 */
#include "engine/json/json.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace boltara {
namespace {

template <class T, class Variant>
auto& Expect(Variant& value, const char* kind) {
  auto* held = std::get_if<T>(&value);
  if (!held) throw JsonError(fmt::format("expected {}", kind));
  return *held;
}

template <class Integer>
bool IsWholeWithin(double number) {
  constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
  // The upper bound is minus the lowest, since the largest int64 has no exact double: it would
  // round up to 2^63, and a <= test would let that through. NaN fails the first test and infinity
  // the range.
  return number == std::trunc(number) && number >= kLowest && number < -kLowest;
}

}  // namespace

JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem),
      _problem(problem),
      _path(path) {}

JsonError JsonError::Within(std::string_view step) const {
  // "[2]" put before "amount" gives "[2].amount"; "milestones" before that gives
  // "milestones[2].amount", with no dot ahead of the bracket.
  const bool dotted = !_path.empty() && !_path.starts_with('[');
  return JsonError(_problem, fmt::format("{}{}{}", step, dotted ? "." : "", _path));
}

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
// Widening 0.1f directly would give 0.10000000149011612; going through its shortest text gives
// 0.1.
Json::Json(float value) : _value(ParseDouble(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The argument is a value of its own, made before the old one goes, so json = json["a"] works.
Json& Json::operator=(Json other) noexcept {
  _value = std::move(other._value);
  return *this;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json json;
  json._value = MemberList(members);
  return json;
}

Json Json::Array(std::initializer_list<Json> items) {
  Json json;
  json._value = ItemList(items);
  return json;
}

bool Json::AsBool() const { return Expect<bool>(_value, "true or false"); }
const std::string& Json::AsString() const { return Expect<std::string>(_value, "a text"); }

std::int64_t Json::AsLong() const {
  const double* real = std::get_if<double>(&_value);
  if (real && IsWholeWithin<std::int64_t>(*real)) return static_cast<std::int64_t>(*real);
  return Expect<std::int64_t>(_value, "a whole number");
}

int Json::AsInt() const {
  const std::int64_t number = AsLong();
  if (!std::in_range<int>(number)) throw JsonError("the number is out of range");
  return static_cast<int>(number);
}

double Json::AsDouble() const {
  return IsInteger() ? static_cast<double>(AsLong()) : Expect<double>(_value, "a number");
}

float Json::AsFloat() const {
  const auto number = static_cast<float>(AsDouble());
  // 1e39 is finite but overflows a float, so it throws; a value that is infinite already passes.
  if (std::isinf(number) && std::isfinite(AsDouble()))
    throw JsonError("the number is out of range");
  return number;
}

int Json::Or(int fallback) const {
  // 2.5 and 3000000000 give the fallback: the range test comes first, so AsInt can't throw.
  return IsNumber() && IsWholeWithin<int>(AsDouble()) ? AsInt() : fallback;
}

const Json::ItemList& Json::Items() const {
  static const ItemList kNone;
  return IsNull() ? kNone : Expect<ItemList>(_value, "an array");
}

const Json::MemberList& Json::Members() const {
  static const MemberList kNone;
  return IsNull() ? kNone : Expect<MemberList>(_value, "an object");
}

const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  for (const auto& [key, value] : Members()) {
    if (key == name) return &value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
  static const Json kNull;
  const Json* member = Find(name);
  return member ? *member : kNull;
}

Json& Json::Slot(std::string_view name) {
  if (IsNull()) _value = MemberList();
  auto& members = Expect<MemberList>(_value, "an object");
  for (auto& [key, value] : members) {
    if (key == name) return value;
  }
  // The reference holds only until the next member is added or erased.
  return members.emplace_back(name, Json()).second;
}

Json& Json::Set(std::string_view name, Json value) {
  Slot(name) = std::move(value);
  return *this;
}

Json& Json::Push(Json value) {
  if (IsNull()) _value = ItemList();
  Expect<ItemList>(_value, "an array").push_back(std::move(value));
  return *this;
}

void Json::Erase(std::string_view name) {
  if (auto* members = std::get_if<MemberList>(&_value)) {
    std::erase_if(*members, [&](const Member& member) { return member.first == name; });
  }
}

void Json::MergePatch(const Json& patch) {
  if (!patch.IsObject()) {
    *this = patch;
    return;
  }
  if (!IsObject()) _value = MemberList();
  for (const auto& [name, value] : patch.Members()) {
    if (value.IsNull()) {
      Erase(name);
    } else {
      // A new member starts as null and is merged too, so nulls inside the patch are not stored:
      // {"b":2} patched with {"c":{"d":null}} gives {"b":2,"c":{}}.
      Slot(name).MergePatch(value);
    }
  }
}

// Kind and member order count: the integer 1 differs from the real 1.0.
bool Json::operator==(const Json& other) const { return _value == other._value; }

}  // namespace boltara

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace boltara {

// Malformed text, or a value of the wrong kind: "milestones[2].amount: expected a whole number".
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& problem, const std::string& path = {});

  // The same error as the enclosing value sees it; a step is a member's name or "[index]".
  JsonError Within(std::string_view step) const;

 private:
  std::string _problem;
  std::string _path;
};

// A JSON value. Objects keep their members in the order in which they were added.
class Json {
 public:
  using Member = std::pair<std::string, Json>;
  using ItemList = std::vector<Json>;
  using MemberList = std::vector<Member>;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool value);
  Json(std::int64_t value);
  template <std::integral Integer>
  Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
  // Keeps the float's shortest decimal form: 0.1f is written as 0.1.
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  // Json::Object({{"x", 1}, {"tags", Json::Array({"a", "b"})}})
  static Json Object(std::initializer_list<Member> members = {});
  static Json Array(std::initializer_list<Json> items = {});

  // Throws JsonError, also for nesting deep enough to threaten the stack.
  static Json Parse(std::string_view text);
  // Without blanks. A real number always has a fraction or an exponent: 100.0.
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
  bool IsBool() const { return std::holds_alternative<bool>(_value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
  bool IsString() const { return std::holds_alternative<std::string>(_value); }
  bool IsArray() const { return std::holds_alternative<ItemList>(_value); }
  bool IsObject() const { return std::holds_alternative<MemberList>(_value); }

  // Each throws JsonError for a value of another kind. 3.0 counts as a whole number.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;

  // Null reads as having none.
  const ItemList& Items() const;
  const MemberList& Members() const;

  // Nothing when this is no object or has no such member.
  const Json* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  // A null value for a missing member, so that look-ups can be chained.
  const Json& operator[](std::string_view name) const;

  // The value, or the fallback when it is of another kind: settings["ads"]["fill"].Or(true).
  bool Or(bool fallback) const { return IsBool() ? AsBool() : fallback; }
  int Or(int fallback) const;
  double Or(double fallback) const { return IsNumber() ? AsDouble() : fallback; }
  std::string Or(const char* fallback) const { return IsString() ? AsString() : fallback; }

  // These turn a null value into an object or an array first.
  Json& Set(std::string_view name, Json value);
  Json& Push(Json value);
  void Erase(std::string_view name);
  // RFC 7386: objects merge, null removes a member, anything else replaces.
  void MergePatch(const Json& patch);

  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;

  Json& Slot(std::string_view name);
  void DumpTo(std::string& out) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, ItemList, MemberList>
      _value;
};

}  // namespace boltara

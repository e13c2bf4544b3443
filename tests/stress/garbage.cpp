/*
 * Makes damaged versions of a sound text, either of the whole or of one field in a JSON record.
 * KindsOfGarbage lists the ways: some put a fixed text in its place or cut it short, while those
 * with numbers go through WithNumbers and Bend, which keep the record's shape. FieldsOf lists the
 * paths into a record, and SpoilField applies one kind to the value at such a path and rebuilds
 * the record around it. The path must come from FieldsOf on the same text, because the walk down
 * does not check it.
 */
#include "stress/garbage.h"

#include <climits>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/date_time.h"
#include "engine/json/json.h"

namespace boltara {
namespace {

constexpr const char* kFirstDate = "0001-01-01T00:00:00";
constexpr const char* kLastDate = "9999-12-31T23:59:59";

// Other strings, booleans and nulls stay as they are: with -7, {"n": [1, "x"], "b": true} becomes
// {"n": [-7, "x"], "b": true}.
Json Bend(const Json& value, const Json& number, const char* date) {
  if (value.IsNumber()) return number;
  if (value.IsString() && DateTime::ParseIso(value.AsString())) return date;
  // An array is built afresh because its items are pushed; an object starts as a copy whose
  // members are then set again.
  Json bent = value.IsArray() ? Json::Array() : value;
  if (value.IsArray()) {
    for (const Json& item : value.Items()) bent.Push(Bend(item, number, date));
  } else if (value.IsObject()) {
    for (const auto& [name, member] : value.Members()) bent.Set(name, Bend(member, number, date));
  }
  return bent;
}

// A record keeps its shape, so that it is read and the wild numbers and dates in it are used.
std::string WithNumbers(const std::string& sound, const Json& number, const char* date) {
  try {
    const Json value = Json::Parse(sound);
    const Json bent = Bend(value, number, date);
    // If bending changed nothing, as in a text without numbers or dates, the bare number takes the
    // place of the whole.
    return (bent == value ? number : bent).Dump();
  } catch (const JsonError&) {
    return number.Dump();
  }
}

// Lists a parent before its members: {"bots": [{"score": 1}]} gives bots, bots.[0] and
// bots.[0].score. The one path is shared by all levels, so each step must be popped again after
// its descent.
void AddFields(const Json& value, FieldPath& path, std::vector<FieldPath>& fields) {
  const auto descend = [&](const std::string& step, const Json& member) {
    path.push_back(step);
    fields.push_back(path);
    AddFields(member, path, fields);
    path.pop_back();
  };
  if (value.IsObject()) {
    for (const auto& [name, member] : value.Members()) descend(name, member);
  } else if (value.IsArray() && !value.Items().empty()) {
    descend("[0]", value.Items().front());
  }
}

Json Replaced(const Json& value, std::span<const std::string> path, const Json& with) {
  if (path.empty()) return with;
  Json copy = value.IsArray() ? Json::Array() : Json::Object();
  if (value.IsArray()) {
    for (size_t i = 0; const Json& item : value.Items()) {
      // Only the first item is replaced, which matches the "[0]" that AddFields writes.
      copy.Push(i++ == 0 ? Replaced(item, path.subspan(1), with) : item);
    }
  } else {
    for (const auto& [name, member] : value.Members()) {
      copy.Set(name, name == path.front() ? Replaced(member, path.subspan(1), with) : member);
    }
  }
  return copy;
}

// Returns a reference into `value`, which must outlive it. An array on the way must have an item.
const Json& At(const Json& value, std::span<const std::string> path) {
  if (path.empty()) return value;
  return At(value.IsArray() ? value.Items().front() : value[path.front()], path.subspan(1));
}

}  // namespace

std::vector<FieldPath> FieldsOf(const std::string& sound) {
  std::vector<FieldPath> fields;
  try {
    const Json record = Json::Parse(sound);
    if (!record.IsObject()) return fields;
    FieldPath path;
    AddFields(record, path, fields);
  } catch (const JsonError&) {
  }
  return fields;
}

std::string ToString(const FieldPath& path) { return fmt::format("{}", fmt::join(path, ".")); }

std::optional<std::string> SpoilField(const std::string& sound, const FieldPath& path,
                                      const Garbage& garbage) {
  // Stands outside the try, so a record that does not parse throws to the caller; only a spoilt
  // field that is no JSON gives nullopt.
  const Json record = Json::Parse(sound);
  try {
    // The kind sees the field's JSON text, quotes included. Cut in half, "abcdefgh" loses its
    // closing quote and gives nothing, but 1234567890 becomes 12345 and is used.
    const Json spoilt = Json::Parse(garbage.spoil(At(record, path).Dump()));
    return Replaced(record, path, spoilt).Dump();
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// The lambdas must capture nothing, as Garbage holds a plain function pointer.
std::vector<Garbage> KindsOfGarbage() {
  using Text = const std::string&;
  return {{"WrongType",
           [](Text sound) -> std::string { return sound.starts_with('{') ? "[1]" : R"({"a":1})"; }},
          {"Word", [](Text) -> std::string { return R"("garbage")"; }},
          {"Null", [](Text) -> std::string { return "null"; }},
          {"CutOff",
           [](Text sound) {
             // A text of up to 8 characters gives way to a fixed unfinished one, since half of a
             // short number could still be sound.
             return sound.size() > 8 ? sound.substr(0, sound.size() / 2) : R"({"a":[1,)";
           }},
          {"FirstDate", [](Text) { return Json(kFirstDate).Dump(); }},
          {"LastDate", [](Text) { return Json(kLastDate).Dump(); }},
          {"Zero", [](Text sound) { return WithNumbers(sound, 0, kFirstDate); }},
          {"Negative", [](Text sound) { return WithNumbers(sound, -7, kFirstDate); }},
          {"Lowest", [](Text sound) { return WithNumbers(sound, INT_MIN, kFirstDate); }},
          {"Highest", [](Text sound) { return WithNumbers(sound, INT_MAX, kLastDate); }},
          {"HighestLong", [](Text sound) { return WithNumbers(sound, INT64_MAX, kLastDate); }},
          {"HugeReal", [](Text sound) { return WithNumbers(sound, 3e38, kLastDate); }}};
}

}  // namespace boltara

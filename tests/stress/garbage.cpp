#include "stress/garbage.h"

#include <climits>

#include "engine/core/date_time.h"
#include "engine/json/json.h"

namespace boltara {
namespace {

constexpr const char* kFirstDate = "0001-01-01T00:00:00";
constexpr const char* kLastDate = "9999-12-31T23:59:59";

Json Bend(const Json& value, const Json& number, const char* date) {
  if (value.IsNumber()) return number;
  if (value.IsString() && DateTime::ParseIso(value.AsString())) return date;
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
    return (bent == value ? number : bent).Dump();
  } catch (const JsonError&) {
    return number.Dump();
  }
}

}  // namespace

std::vector<Garbage> KindsOfGarbage() {
  using Text = const std::string&;
  return {{"WrongType",
           [](Text sound) -> std::string { return sound.starts_with('{') ? "[1]" : R"({"a":1})"; }},
          {"Word", [](Text) -> std::string { return R"("garbage")"; }},
          {"Null", [](Text) -> std::string { return "null"; }},
          {"CutOff",
           [](Text sound) {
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

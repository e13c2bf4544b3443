// Json to and from text: the one file that sees the JSON library.
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/json/json.h"

namespace boltara {

// Takes the parser's events, under the names that the parser gives them.
class JsonBuilder {
 public:
  bool null() { return Add(Json()); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) {
    return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(Json::Object()); }
  bool start_array(std::size_t) { return Open(Json::Array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    _name = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const std::exception& error) {
    const std::string message = error.what();
    throw JsonError(message.substr(message.find(' ') + 1));  // Without the library's error code.
  }

  Json root;

 private:
  static constexpr std::size_t kMaxDepth = 128;

  Json& NextSlot() {
    if (_open.empty()) return root;
    Json& parent = *_open.back();
    return parent.IsArray() ? std::get<Json::ItemList>(parent._value).emplace_back()
                            : parent.Slot(_name);
  }
  bool Add(Json value) {
    NextSlot() = std::move(value);
    return true;
  }
  bool Open(Json container) {
    if (_open.size() == kMaxDepth) throw JsonError("nested too deeply");
    _open.push_back(&(NextSlot() = std::move(container)));
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  std::vector<Json*> _open;
  std::string _name;
};

namespace {

// Bytes that are not UTF-8 are replaced, or the text could not be read back.
std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RealText(double number) {
  // JSON has no such numbers; written as texts, they leave the rest of a record readable.
  if (std::isnan(number)) return R"("NaN")";
  if (std::isinf(number)) return number > 0 ? R"("Infinity")" : R"("-Infinity")";
  const std::string text = fmt::format("{}", number);
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  JsonBuilder builder;
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.root);
}

std::string Json::Dump() const {
  std::string text;
  DumpTo(text);
  return text;
}

void Json::DumpTo(std::string& out) const {
  if (IsArray()) {
    out += '[';
    for (const Json& item : Items()) {
      if (&item != Items().data()) out += ',';
      item.DumpTo(out);
    }
    out += ']';
  } else if (IsObject()) {
    out += '{';
    for (const Member& member : Members()) {
      if (&member != Members().data()) out += ',';
      out += Quoted(member.first) + ':';
      member.second.DumpTo(out);
    }
    out += '}';
  } else if (IsString()) {
    out += Quoted(AsString());
  } else if (IsNumber()) {
    out += IsInteger() ? std::to_string(AsLong()) : RealText(AsDouble());
  } else {
    out += IsNull() ? "null" : AsBool() ? "true" : "false";
  }
}

}  // namespace boltara

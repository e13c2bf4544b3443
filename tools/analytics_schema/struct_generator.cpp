/*
 * Builds the text of three C++ headers from the tracking plans. Each header's method parses its
 * own JSON, joins the declarations as strings and has Header wrap them in the namespace. Names go
 * through Identifier on their way into a declaration, and since that throws, one bad name stops
 * the generation instead of spoiling a header.
 */
#include "analytics_schema/struct_generator.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "analytics_schema/tracking_plan.h"

namespace boltara::Analytics {
namespace {

std::string Upper(std::string text) {
  // The character functions are undefined for negative values, which a plain char may hold, hence
  // the cast to unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The output is compiled, so a plan must not be able to put anything but names into it.
std::string Identifier(std::string name) {
  const auto isLetterOrDigit = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  // The test for an empty name has to come first, as front() needs a character. A leading digit is
  // refused, so "2nd" throws while "_2nd" passes.
  if (name.empty() || !std::ranges::all_of(name, isLetterOrDigit) || std::isdigit(name.front())) {
    throw std::invalid_argument('"' + name + "\" is not an identifier");
  }
  return name;
}

std::string Enumeration(const std::string& name, const std::vector<std::string>& members) {
  std::string list;
  for (const std::string& member : members) list += (list.empty() ? "" : ", ") + Identifier(member);
  return "enum class " + Identifier(name) + " { " + list + " };\n";
}

std::string KeyEnumeration(const EventKey& key) {
  // NONE comes first, so a value-initialised field means that nothing was chosen. The underscore
  // lets a value start with a digit: "3D" becomes _3d.
  std::vector<std::string> members{"NONE"};
  for (const std::string& value : key.listValues) members.push_back("_" + Lower(value));
  return Enumeration(Upper(key.keyName), members);
}

std::string GetConvertEventStruct(const EventPlan& event) {
  std::string text = "struct Feature_" + Upper(Identifier(event.eventName)) + " {\n";
  // The enumerations go in before the fields that use them as types. A key "mode" with values
  // gives an enum class MODE and then a field MODE mode; without values the field is a
  // std::string.
  for (const EventKey& key : event.listKey) {
    if (!key.listValues.empty()) text += "  " + KeyEnumeration(key);
  }
  // The enumeration has the event's name as its one member, so the default value of eventName is
  // already the right one.
  text += "  " + Enumeration("EVENT_NAME", {event.eventName}) + "  EVENT_NAME eventName{};\n";
  for (const EventKey& key : event.listKey) {
    const std::string type = key.listValues.empty() ? "std::string" : Upper(key.keyName);
    text += "  " + type + " " + Identifier(key.keyName) + "{};\n";
  }
  return text + "};\n";
}

// The closing brace follows the declarations directly, so they have to end with a newline.
std::string Header(const std::string& declarations) {
  return "// Generated from tools/analytics_schema/plans. Edit those, not this.\n"
         "#pragma once\n\n#include <string>\n\nnamespace boltara::Analytics {\n\n" +
         declarations + "}  // namespace boltara::Analytics\n";
}

}  // namespace

std::vector<GeneratedFile> StructGenerator::GenerateStruct() const {
  return {{"DefineEventStruct.h", GenerateStructEvent()},
          {"DefineUserPropertiesStruct.h", GenerateStructUserProperties()},
          {"DefineMLEventStruct.h", GenerateStructMLEventName()}};
}

std::string StructGenerator::GenerateStructEvent() const {
  std::string records;
  for (const EventPlan& event : ReadEventPlan(dataEventJson))
    records += GetConvertEventStruct(event) + "\n";
  return Header(records);
}

std::string StructGenerator::GenerateStructUserProperties() const {
  // This enumeration has no NONE, so a default USER_PROPERTIES names the first property of the
  // plan.
  return Header(Enumeration("USER_PROPERTIES_TYPE", ReadNamePlan(dataUserPropertiesJson)) +
                "\nstruct USER_PROPERTIES {\n"
                "  USER_PROPERTIES_TYPE user_properties{};\n"
                "  std::string value{};\n"
                "};\n\n");
}

std::string StructGenerator::GenerateStructMLEventName() const {
  return Header(Enumeration("ML_EVENT_TYPE", ReadNamePlan(dataEventMLJson)) + "\n");
}

}  // namespace boltara::Analytics

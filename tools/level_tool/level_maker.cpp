/*
 * Works out the trims and the screws of a level and appends them to the author's own text.
 * MakeLevel drops earlier results first, so that making a level again starts from what the author
 * wrote. The trims are put into the JSON before PlaceScrews reads the model from it, so the screws
 * are placed on the trimmed parts.
 */
#include "level_tool/level_maker.h"

#include <fmt/core.h>

#include "level_tool/mechanics.h"
#include "level_tool/spreading.h"
#include "level_tool/trimming.h"
#include "level_tool/wording.h"

namespace boltara {
namespace {

// The text up to the members that the tool writes, without the closing brace.
std::string AuthorsText(const std::string& text, const Json& authors) {
  // A member that is not there gives npos, the largest value, so the minimum ignores it and falls
  // back to the closing brace.
  size_t end = std::min({text.find("\"trims\""), text.find("\"placed\""), text.rfind('}')});
  // Also drops the comma and white space before the cut, as MemberText starts with a comma of its
  // own.
  end = text.find_last_not_of(", \t\r\n", end - 1) + 1;
  const std::string kept = text.substr(0, end);
  // Parsing the kept text again shows whether the cut lost anything, for instance an author's
  // member that follows "placed".
  if (Json::Parse(kept + "}") != authors) {
    throw std::invalid_argument("\"trims\" and \"placed\" must be the last members");
  }
  return kept;
}

std::string MemberText(std::string_view name, const Json& entries) {
  constexpr size_t kLineLength = 100;
  if (entries.IsNull()) return {};
  std::string text = fmt::format(",\n\"{}\":{{", name);
  for (const auto& [part, entry] : entries.Members()) {
    const std::string member = fmt::format("\"{}\":\"{}\",", part, entry.AsString());
    // Measures from the last newline and breaks before a member that would pass the limit. A
    // single longer member stays whole on its line.
    if (text.size() - text.rfind('\n') + member.size() > kLineLength) text += '\n';
    text += member;
  }
  // Replaces the comma after the last member.
  text.back() = '}';
  return text;
}

Json PlaceScrews(const Json& file, std::vector<std::string>& problems) {
  const Model model = Model::Read(file);
  if (model.radius > 2 * kLargestLevelRadius) {
    throw std::invalid_argument(fmt::format("the radius is {}; set \"radius\":{}",
                                            Terse(model.radius), kLargestLevelRadius));
  }
  const Wishes wishes = Wishes::Read(file, model);
  const Structure structure(model.Bodies(), ReadView(file));
  const auto spots = FindSpots(model, structure, wishes, problems);
  const auto chosen = SpreadScrews(model, wishes, spots, problems);

  // The spots are passed on by pointer, so they have to live until the text below is written.
  std::vector<PlacedScrew> screws;
  for (size_t body = 0; body < chosen.size(); ++body) {
    for (const Spot* spot : chosen[body]) screws.push_back({body, spot});
  }
  AssignMechanics(model, wishes, ReadView(file), screws, problems);

  Json placed;
  for (const auto& [body, spot, tags] : screws) {
    const std::string& name = model.parts[body].name;
    // A part has one string for all its screws, joined by semicolons in the order in which they
    // were chosen.
    const std::string before = placed.Contains(name) ? placed[name].AsString() + "; " : "";
    placed.Set(name, fmt::format("{}{} {}{}", before, Terse(model.ToFile(spot->position), 3),
                                 TerseDirection(spot->normal), tags));
  }
  return placed;
}

}  // namespace

MadeLevel MakeLevel(const std::string& text) {
  Json file = Json::Parse(text);
  file.Erase("trims");
  file.Erase("placed");
  MadeLevel made{.text = AuthorsText(text, file)};

  file.Set("trims", FindTrims(Model::Read(file)));
  made.text += MemberText("trims", file["trims"]);
  made.text += MemberText("placed", PlaceScrews(file, made.problems)) + "}\n";
  return made;
}

}  // namespace boltara

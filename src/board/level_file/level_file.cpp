/*
 * Reads the JSON text of a level into a LevelFile and checks it on the way. The model comes first,
 * since the screws refer to its parts by name and need its scale, and the colours in turn need the
 * number of screws. Helpers report a bad value by throwing, and ParseLevelFile turns what they
 * throw into an AssetError that names the file. Settings that depend on nothing else are read
 * last.
 */
#include "board/level_file/level_file.h"

#include <map>

#include <fmt/core.h>

#include "board/level_file/model.h"
#include "board/level_file/words.h"
#include "engine/assets/assets.h"
#include "engine/core/enum_name.h"

namespace boltara {
namespace {

constexpr int kColorCount = 12;
constexpr Vec2 kDefaultView{30, 12};

// The last four are the wishes from which the level tool writes "trims" and "placed".
constexpr std::string_view kMembers[] = {
    "parts",      "scale", "radius", "view",   "bounds", "colors",    "ignore",  "startBoxes",
    "difficulty", "trims", "placed", "screws", "inner",  "mechanics", "tutorial"};

std::string FileName(const std::string& id) { return "levels/" + id + ".json"; }

// Refuses names it does not know, because a misspelt optional member would otherwise pass as an
// absent one: "bound" would silently give the default bounds.
void CheckMembers(const Json& file) {
  for (const auto& [name, value] : file.Members()) {
    if (std::ranges::find(kMembers, name) == std::end(kMembers)) {
      throw std::invalid_argument(fmt::format("unknown member \"{}\"", name));
    }
  }
}

// Right through a plank, and a little into whatever it lies on.
float JoinDistanceOnPlank(const LevelFile::Body& plank, const LevelFile::Screw& screw) {
  constexpr float kBite = 0.04f;
  // The ray starts at the screw and runs down into the plank, in coordinates about the plank's
  // position, as its pieces are. A piece counts only if the ray enters it within kBite of the
  // screw, a little above or below. For a plank 0.2 thick, entered at 0 and left at 0.2, the
  // result is 0.24.
  for (const Polyhedron& piece : plank.solid.pieces) {
    const auto crossing = piece.Cross({screw.position - plank.position, -screw.normal});
    if (crossing && std::abs(crossing->enter) < kBite) return crossing->leave + kBite;
  }
  // No piece begins at the screw, so it keeps the distance it had.
  return screw.joinDistance;
}

// Needs level.bodies to be filled already. The index that ReadEntries passes counts the model's
// parts, and it fits the bodies because TakeBodies makes one body for each part in the same order.
void ReadScrews(const Json& file, const Model& model, LevelFile& level) {
  std::map<int, std::vector<size_t>> magnetPairs;
  model.ReadEntries(file, "placed", [&](size_t body, Words& words) {
    LevelFile::Screw screw{.body = body, .position = model.FromFile(words.Triple())};
    screw.normal = words.Direction();
    if (level.bodies[body].kind == LevelFile::BodyKind::Plank) {
      screw.joinDistance = JoinDistanceOnPlank(level.bodies[body], screw);
    }
    // Stops at ";" without taking it, as ReadEntries uses it to go on to the next screw of the
    // same part.
    while (!words.AtEnd() && words.Peek() != ";") {
      if (words.Take("star")) {
        screw.star = true;
      } else if (words.Take("ice")) {
        screw.ice = true;
      } else if (words.Take("lock")) {
        screw.lock = true;
      } else if (words.Take("key")) {
        screw.key = true;
      } else if (words.Take("shutter")) {
        screw.shutter = true;
        screw.shutterOpen = words.Take("open");
      } else if (words.Take("magnet")) {
        // The screw is added only after its words are read, so the present size is the index it
        // will have. The same holds for the hand below.
        magnetPairs[words.Count(1, 999)].push_back(level.screws.size());
      } else if (words.Take("hand")) {
        level.tutorialScrew = level.screws.size();
      } else {
        words.Fail("a mechanic");
      }
    }
    level.screws.push_back(screw);
  });
  if (level.screws.empty()) throw std::invalid_argument("placed: the level has no screws");
  for (const auto& [number, pair] : magnetPairs) {
    // The second test catches one screw that names the same magnet twice.
    if (pair.size() != 2 || pair[0] == pair[1]) {
      throw std::invalid_argument(fmt::format("placed: magnet {} is not on two screws", number));
    }
    // Indices were collected in rising order, so pair[0] is the earlier screw. Magnet 4 on screws
    // 2 and 7 sets the target of screw 2 to 7.
    level.screws[pair[0]].magnetTarget = pair[1];
  }
}

std::vector<float> ReadNumbers(const Json& list, float least, float most) {
  std::vector<float> numbers;
  for (const Json& item : list.Items()) {
    numbers.push_back(item.AsFloat());
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(numbers.back() >= least && numbers.back() <= most)) {
      throw std::invalid_argument(fmt::format("expected numbers from {} to {}", least, most));
    }
  }
  return numbers;
}

std::vector<float> ReadNumbers(const Json& list, float least, float most, size_t count) {
  std::vector<float> numbers = ReadNumbers(list, least, most);
  if (numbers.size() != count)
    throw std::invalid_argument(fmt::format("expected {} numbers", count));
  return numbers;
}

// A number of colours shares the screws out in whole boxes, so that no rounding is left to do.
std::vector<LevelFile::ColorWeight> ReadColors(const Json& colors, size_t screwCount) {
  std::vector<LevelFile::ColorWeight> weights;
  if (colors.IsNumber()) {
    const int count = colors.AsInt(), boxes = static_cast<int>(screwCount) / kScrewsInBox;
    // There can be no more colours than full boxes, or than there are slots.
    const int most = std::clamp(boxes, 1, kColorCount);
    if (count < 1 || count > most)
      throw std::invalid_argument(fmt::format("expected 1 to {}", most));
    for (int slot = 0; slot < count; ++slot) {
      // Rounding up by a falling amount gives the first slots the spare boxes. With 30 screws and
      // 4 colours, 10 boxes split into 3, 3, 2 and 2, which makes the weights 9, 9, 6 and 6.
      weights.push_back({slot, (boxes + count - 1 - slot) / count * kScrewsInBox});
    }
    return weights;
  }
  for (const float weight : ReadNumbers(colors, 1, 1000)) {
    // The place in the list is the slot. A fraction is cut off, so 2.7 counts as 2, and the lower
    // limit of 1 keeps a weight from becoming zero.
    weights.push_back({static_cast<int>(weights.size()), static_cast<int>(weight)});
  }
  if (weights.size() > kColorCount) throw std::invalid_argument("more weights than colours");
  return weights;
}

std::vector<eColorType> ReadColorNames(const Json& names) {
  std::vector<eColorType> colors;
  for (const Json& name : names.Items()) {
    const eColorType color = ParseEnum<eColorType>(name.AsString()).value_or(eColorType::None);
    // These two are members of the enum but not colours a screw can have, so their names are
    // refused like unknown ones.
    if (color == eColorType::None || color == eColorType::Any) {
      throw std::invalid_argument(fmt::format("unknown screw colour \"{}\"", name.AsString()));
    }
    colors.push_back(color);
  }
  return colors;
}

// Values spread evenly from the start of the level to its end.
std::vector<Vec2> ReadCurve(const Json& list) {
  const std::vector<float> values = ReadNumbers(list, 0, 10);
  // At least 1, so that a single value lands at progress 0 without a division by zero. Five values
  // land at 0, 0.25, 0.5, 0.75 and 1.
  const float steps = std::max(1.0f, static_cast<float>(values.size()) - 1);
  std::vector<Vec2> keys;
  for (const float value : values)
    keys.emplace_back(static_cast<float>(keys.size()) / steps, value);
  return keys;
}

Vec3 ReadBounds(const Json& bounds, float radius) {
  // A cube around the model's ball with a margin: a radius of 2 gives sides of 4.12.
  if (bounds.IsNull()) return Vec3(2 * radius * kPerspectiveAllowance);
  const std::vector<float> size = ReadNumbers(bounds, 0.1f, 100, 3);
  return {size[0], size[1], size[2]};
}

LevelFile ReadLevel(const Json& file) {
  CheckMembers(file);
  Model model = Model::Read(file);

  LevelFile level;
  // This empties the parts of their shapes but leaves the names, centre and scale, which are all
  // that ReadScrews still needs of the model.
  level.bodies = model.TakeBodies();
  level.isCubeBuild = std::ranges::none_of(level.bodies, &LevelFile::Body::IsModelPart);
  ReadScrews(file, model, level);
  level.view = ReadView(file);
  level.boundsSize = ReadAt("bounds", [&] { return ReadBounds(file["bounds"], model.radius); });
  level.colorDistribution =
      ReadAt("colors", [&] { return ReadColors(file["colors"], level.screws.size()); });
  level.ignoreColors = ReadAt("ignore", [&] { return ReadColorNames(file["ignore"]); });
  level.startBoxColors = ReadAt("startBoxes", [&] { return ReadColorNames(file["startBoxes"]); });
  level.difficulty = ReadAt("difficulty", [&] { return ReadCurve(file["difficulty"]); });
  return level;
}

}  // namespace

Quat ReadView(const Json& file) {
  Vec2 view = kDefaultView;
  if (file.Contains("view")) {
    const auto angles = ReadAt("view", [&] { return ReadNumbers(file["view"], -360, 360, 2); });
    view = {angles[0], angles[1]};
  }
  // The right-hand turn applies first: about the up axis by view.x, then about the right axis by
  // minus view.y.
  return AngleAxis(-view.y, kRight) * AngleAxis(view.x, kUp);
}

LevelFile LoadLevelFile(const std::string& id) {
  // The text is read outside the try block of ParseLevelFile, so an error in reading it passes
  // through unchanged.
  return ParseLevelFile(id, Assets::ReadText(FileName(id)));
}

LevelFile ParseLevelFile(const std::string& id, const std::string& text) {
  try {
    LevelFile level = ReadLevel(Json::Parse(text));
    level.id = id;
    return level;
  } catch (const std::exception& error) {
    throw AssetError(FileName(id), error.what());
  }
}

}  // namespace boltara

/*
 * Reads how many screws a level file asks for, and where, from its own keys and from the words
 * kept with each model part. Words are used up from left to right, and one that fits nowhere is
 * reported through Fail. The parts' wishes keep the order of the model's parts, so one index
 * serves both.
 */
#include "level_tool/wishes.h"

#include "board/level_file/words.h"
#include "engine/json/json.h"

namespace boltara {
namespace {

constexpr int kMostScrews = 600;

// A name without a number counts as 1, and repeats add up: "star 2 star" makes 3.
bool TakeMechanic(Words& words, MechanicCounts& counts) {
  for (const auto& [name, count] : {std::pair{"star", &counts.star},
                                    {"ice", &counts.ice},
                                    {"shutter", &counts.shutter},
                                    {"lock", &counts.lock},
                                    {"magnet", &counts.magnet}}) {
    if (!words.Take(name)) continue;
    *count += words.AtNumbers() ? words.Count(0, kMostScrews) : 1;
    return true;
  }
  return false;
}

// From far out on a side, through the two coordinates that are left.
Ray Aim(Vec3 side, Vec2 at, const Mat4& placement) {
  // For side (1, 0, 0) and `at` (2, 1) the ray starts at (30, 1, 2) and runs towards -x, before
  // the placement moves it.
  constexpr float kFarOut = 30;
  const Vec3 through = side.x != 0   ? Vec3(0, at.y, at.x)
                       : side.y != 0 ? Vec3(at.x, 0, at.y)
                                     : Vec3(at, 0);
  return {placement * Vec4(through + side * kFarOut, 1), Normalized(placement * Vec4(-side, 0))};
}

PartWishes ReadPart(const Model::Part& part) {
  PartWishes wishes;
  for (Words words(part.wishes); !words.AtEnd();) {
    if (words.AtNumbers()) {
      wishes.count = words.Count(1, kMostScrews);
    } else if (words.Take("inner")) {
      wishes.inner = words.Count(0, kMostScrews);
    } else if (const std::optional<Vec3> side = words.TakeSide()) {
      // A side followed by pairs asks for aimed screws only; without a pair it is a wish for that
      // side.
      if (words.GroupSize() != 2)
        wishes.sides.push_back(Normalized(part.placement * Vec4(*side, 0)));
      while (words.GroupSize() == 2)
        wishes.aimed.push_back(Aim(*side, words.Pair(), part.placement));
    } else if (!TakeMechanic(words, wishes.mechanics)) {
      words.Fail("a count, a side, \"inner\" or a mechanic");
    }
  }
  // Three aimed screws with no count and no open side mean exactly three screws.
  if (!wishes.count && wishes.sides.empty() && !wishes.aimed.empty()) {
    wishes.count = static_cast<int>(wishes.aimed.size());
  }
  return wishes;
}

}  // namespace

Wishes Wishes::Read(const Json& file, const Model& model) {
  Wishes wishes;
  const auto read = [&](const char* name, auto use) {
    // A key that is absent leaves the default, such as 0.3 for the inner share.
    if (file.Contains(name)) ReadAt(name, [&] { use(file[name]); });
  };
  read("screws", [&](const Json& value) { wishes.total = value.AsInt(); });
  read("inner", [&](const Json& value) { wishes.innerShare = value.AsFloat(); });
  read("tutorial", [&](const Json& value) { wishes.tutorial = value.AsBool(); });
  read("mechanics", [&](const Json& value) {
    for (Words words(value.AsString()); !words.AtEnd();) {
      if (!TakeMechanic(words, wishes.mechanics)) words.Fail("a mechanic");
    }
  });
  for (const Model::Part& part : model.parts) {
    wishes.parts.push_back(ReadAt("screws of " + part.name, [&] { return ReadPart(part); }));
  }
  return wishes;
}

}  // namespace boltara

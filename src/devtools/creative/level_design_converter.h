#pragma once

#include <string>

namespace boltara {

class Level;
class LevelDesign;
class Node;
struct LevelFile;

// Makes a level design playable where it stands: a level on the design's object, a screw at each
// screw marker, and a body for each marked obstacle. The level is not built yet.
class LevelDesignConverter {
 public:
  static Level& CreateLevelFromLevelDesign(LevelDesign& levelDesign);

  // A design laid out from a level file, as a designer would: bodies with their markers and a
  // marker where each screw goes.
  static LevelDesign& DesignFromFile(Node& parent, const LevelFile& file);
};

class Utility {
 public:
  // Each run of white space becomes one space; nothing is trimmed.
  static std::string RemoveExtraSpaces(const std::string& text);
};

}  // namespace boltara

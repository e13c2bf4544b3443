#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/level_file/level_file.h"

namespace boltara {

class Json;
class Words;

// The "parts" of a level file made into shapes, scaled, centred and trimmed, before any screws.
struct Model {
  struct Part {
    Part() = default;
    // glm's matrices do not say that copying them cannot throw, so without these a growing vector
    // of parts would copy each one whole, shapes and all.
    Part(Part&&) noexcept = default;
    Part& operator=(Part&&) noexcept = default;
    Part(const Part&) = default;
    Part& operator=(const Part&) = default;

    std::string name;  // The line's name, with ".1", ".2" and so on where it makes several.
    LevelFile::BodyKind kind = LevelFile::BodyKind::Part;
    bool paintsItself = false;
    std::vector<Solid> shapes;  // In model space.
    Mat4 placement{1};          // From the line's coordinates before its ";" to model space.
    std::string wishes;         // What follows the line's "|", for the level tool.
  };

  static Model Read(const Json& file);

  // Between the coordinates of the file and model space.
  Vec3 FromFile(Vec3 point) const { return (point - center) * scale; }
  Vec3 ToFile(Vec3 point) const { return point / scale + center; }

  // Reads a member that holds, under the names of parts, entries separated by ";".
  void ReadEntries(const Json& file, const char* member,
                   const std::function<void(size_t part, Words&)>& read) const;
  // Each part's shapes as one body.
  std::vector<LevelFile::Body> Bodies() const;
  // The same, taking the shapes and leaving the parts without them.
  std::vector<LevelFile::Body> TakeBodies();

  std::vector<Part> parts;
  Vec3 center;
  float scale = 1;
  float radius = 0;  // Of the smallest ball about the origin that holds it all.
};

}  // namespace boltara

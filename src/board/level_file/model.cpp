/*
 * Makes the solids of a level from the lines of "parts". Entries are joined into lines, and each
 * line becomes one or more parts: shapes or cubes first, then moves that place or multiply them,
 * then wishes kept as plain text. Model::Read measures all of them together, finds the centre and
 * scale, and moves the shapes into model space before it cuts the trims. ReadEntries lets other
 * members refer to parts by name, and TakeBodies finally moves the shapes out into bodies.
 */
#include "board/level_file/model.h"

#include <set>
#include <type_traits>

#include <fmt/core.h>

#include "board/level_file/moves.h"
#include "board/level_file/palette.h"
#include "board/level_file/shape_reader.h"
#include "engine/core/strings.h"
#include "engine/geometry/solids.h"
#include "engine/json/json.h"

namespace boltara {

static_assert(std::is_nothrow_move_constructible_v<Model::Part> &&
                  std::is_nothrow_move_constructible_v<LevelFile::Body>,
              "a level's parts and bodies are moved about a lot while it is built");
namespace {

using Kind = LevelFile::BodyKind;
using Parts = std::vector<Model::Part>;

// The index is that of the line's first entry in the file, so that errors point there even after
// others have been joined to it.
struct Line {
  size_t index = 0;
  std::string text;
};

// An entry that starts with "+", ";" or "|" goes on with the one before it.
std::vector<Line> JoinLines(const Json& entries) {
  std::vector<Line> lines;
  for (size_t i = 0; i < entries.Items().size(); ++i) {
    const std::string text =
        ReadAt(fmt::format("parts[{}]", i), [&] { return entries.Items()[i].AsString(); });
    // A first entry that starts with one of these has nothing to join, so it becomes a line of its
    // own and later fails the check for a name.
    if (!lines.empty() && text.find_first_of("+;|") == 0) {
      lines.back().text += " " + text;
    } else {
      lines.push_back({i, text});
    }
  }
  return lines;
}

// Slices from front to back, their rows from the top down; a digit is a cube of that colour.
Parts ReadCubes(Words& words) {
  constexpr int kMostSlices = 16;
  constexpr float kCubeBevel = 0.07f;
  std::vector<Rgba> colors;
  while (const std::optional<Rgba> color = FindModelColor(words.Peek())) {
    colors.push_back(*color);
    words.Next();
  }
  if (colors.empty()) words.Fail("a colour");

  std::vector<std::pair<Vec3, Rgba>> cells;
  Vec3 last(0);
  for (float z = 0; words.AtNumbers();) {
    const std::vector<std::string> rows = Split(words.Next(), '/');
    // "*" and a number repeat the slice at that many depths in a row; z moves on with each.
    for (int repeat = words.Take("*") ? words.Count(1, kMostSlices) : 1; repeat > 0;
         --repeat, ++z) {
      for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
          // The first row is the highest, so slices with different numbers of rows share their
          // bottom row.
          const Vec3 cell(x, rows.size() - 1 - y, z);
          // Taken before empty cells are skipped, so dots at the far edges still count when the
          // block is centred.
          last = glm::max(last, cell);
          if (rows[y][x] == '.') continue;
          // A character below '1' wraps round to a huge value, so the one comparison refuses it as
          // well as a digit past the last colour.
          const auto color = static_cast<size_t>(rows[y][x] - '1');
          if (color >= colors.size()) {
            throw std::invalid_argument(fmt::format("no colour for the cube '{}'", rows[y][x]));
          }
          cells.emplace_back(cell, colors[color]);
          CheckCopyCount(cells.size());
        }
      }
    }
  }
  if (cells.empty()) words.Fail("slices of cubes");

  // From the inside out, as parts are written.
  std::ranges::sort(cells, {}, [&](const auto& cell) {
    // The coordinates settle ties, as the sort is not stable. ReadLine numbers the cubes in this
    // order and the file names them by those numbers, so another key would move screws to other
    // cubes. In a row of three along x, the middle cube is .1, the one at -1 is .2 and the one at
    // 1 is .3.
    const Vec3 p = cell.first - last / 2.0f;
    return std::array{glm::dot(p, p), p.y, -p.z, p.x};
  });
  const Solid cube = solids::Box(Vec3(1), kCubeBevel);
  Parts cubes;
  for (const auto& [cell, color] : cells) {
    Model::Part& part = cubes.emplace_back();
    part.kind = Kind::Cube;
    part.shapes.push_back(cube);
    // Half of the last cell is the middle of the block: for cells 0 to 2 it is 1, which gives -1,
    // 0 and 1.
    part.shapes[0].Paint(color).Move(cell - last / 2.0f);
  }
  return cubes;
}

Model::Part ReadShapes(Words& words) {
  // Only looked at, not taken, so the word is still there for ReadShape.
  const bool isPlank = words.Peek() == "plank";
  Model::Part part;
  part.kind = isPlank ? Kind::Plank : Kind::Part;
  const Rgba unpainted;
  Rgba color = isPlank ? unpainted : *FindModelColor("cream");
  do {
    for (Solid& shape : ReadShape(words, color)) part.shapes.push_back(std::move(shape));
    CheckCopyCount(part.shapes.size());
  } while (words.Take("+"));
  // The default colour serves as a mark: if it is still there after the last shape, the plank was
  // given none.
  part.paintsItself = isPlank && color == unpainted;
  return part;
}

std::optional<Kind> TakeKind(Words& words) {
  if (words.Take("rigid")) return Kind::RigidPart;
  if (words.Take("static")) return Kind::Static;
  if (words.Take("plank")) return Kind::Plank;
  return {};
}

// What follows the ";". A copy made here is a part of its own.
void ReadPartWords(Words& words, Parts& parts) {
  while (!words.AtEnd()) {
    // The parts of a line share one kind, so the first stands for all. Once it is no longer Part,
    // a further kind word is left to TakeMove, so "rigid static" is not read as two kinds.
    if (const auto kind = parts[0].kind == Kind::Part ? TakeKind(words) : std::nullopt) {
      for (Model::Part& part : parts) part.kind = *kind;
      continue;
    }
    const std::vector<Mat4> matrices = TakeMove(words);
    if (matrices.empty()) words.Fail("a move, \"rigid\", \"static\" or \"plank\"");
    // Checked before the copies are made, since moves multiply: one with 3 matrices and then one
    // with 2 turn a single part into 6.
    CheckCopyCount(parts.size() * matrices.size() * parts[0].shapes.size());
    Parts copies;
    // Each matrix takes the whole set in turn, which fixes the numbers in the names: parts a and b
    // under two matrices come out as a, b, a, b.
    for (const Mat4& matrix : matrices) {
      for (const Model::Part& part : parts) {
        copies.push_back(part);
        // The new matrix stands on the left, so a later move acts on the result of the earlier
        // ones.
        copies.back().placement = matrix * part.placement;
        CheckExtent(part.shapes[0].mesh.bounds.Transformed(copies.back().placement));
      }
    }
    parts = std::move(copies);
  }
}

Parts ReadLine(std::string_view name, std::string_view text) {
  // Without a bar this is the length of the text, so everything is read as words and the wishes
  // below come out empty.
  const size_t bar = std::min(text.find('|'), text.size());
  Words words(text.substr(0, bar));
  Parts parts = words.Take("cubes") ? ReadCubes(words) : Parts{ReadShapes(words)};
  if (!words.AtEnd() && !words.Take(";")) words.Fail("\";\"");
  ReadPartWords(words, parts);
  for (size_t i = 0; i < parts.size(); ++i) {
    // A line's own name cannot contain a dot, so a numbered copy cannot clash with another line.
    parts[i].name = parts.size() == 1 ? std::string(name) : fmt::format("{}.{}", name, i + 1);
    parts[i].wishes = text.substr(std::min(bar + 1, text.size()));
  }
  return parts;
}

Parts ReadParts(const Json& entries) {
  if (!entries.IsArray() || entries.Items().empty()) {
    throw std::invalid_argument("parts: expected a list of lines");
  }
  Parts parts;
  std::set<std::string> names;
  size_t shapeCount = 0;
  for (const Line& line : JoinLines(entries)) {
    const size_t colon = line.text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_");
    // Without a colon this can be the whole line, which then serves as the label of the error.
    const std::string name = line.text.substr(0, colon);
    ReadAt(fmt::format("parts[{}] \"{}\"", line.index, name), [&] {
      // The test for npos must come before the index into the text.
      if (name.empty() || colon == std::string::npos || line.text[colon] != ':') {
        throw std::invalid_argument("expected a name of a-z, 0-9 and _, and a colon");
      }
      if (!names.insert(name).second) throw std::invalid_argument("the name is used twice");
      for (Model::Part& part : ReadLine(name, std::string_view(line.text).substr(colon + 1))) {
        // The count runs over all lines, so the limit holds for the level and not for each line.
        CheckCopyCount(shapeCount += part.shapes.size());
        parts.push_back(std::move(part));
      }
    });
  }
  return parts;
}

// The points must not be empty, as std::ranges::max needs at least one.
Vec3 Farthest(const std::vector<Vec3>& points, Vec3 from) {
  return std::ranges::max(points, {}, [&](Vec3 p) { return glm::dot(p - from, p - from); });
}

// Of the smallest ball around the points: found for a few far ones, adding any left outside.
Vec3 BallCenter(const std::vector<Vec3>& points) {
  constexpr int kMostRounds = 16, kSteps = 400;
  Vec3 center = points[0];
  std::vector<Vec3> rim{Farthest(points, center)};
  for (int round = 0; round < kMostRounds; ++round) {
    center = rim[0];
    for (int step = 0; step < kSteps; ++step) {
      // Steps towards the farthest rim point by 1/2, 1/3, 1/4 and so on, so the swings die down.
      // For rim points at 0 and 6 the centre goes from 0 to 3, 2 and 3 again.
      center += (Farthest(rim, center) - center) / static_cast<float>(step + 2);
    }
    const Vec3 outside = Farthest(points, center);
    // Ends once no point lies more than 0.2 percent beyond the rim. The caller measures the radius
    // over all points, so it covers them even when the rounds run out first.
    if (glm::distance(outside, center) <= glm::distance(Farthest(rim, center), center) * 1.002f)
      break;
    rim.push_back(outside);
  }
  return center;
}

std::optional<float> ReadSize(const Json& file, const char* name) {
  if (!file.Contains(name)) return {};
  return ReadAt(name, [&] {
    const float size = file[name].AsFloat();
    if (!(size >= 0.01f && size <= 100)) throw std::invalid_argument("expected 0.01 to 100");
    return size;
  });
}

// Runs when the shapes are already in model space. An entry gives the number of a shape within its
// part, a direction and a distance along it.
void ApplyTrims(const Json& file, Model& model) {
  model.ReadEntries(file, "trims", [&](size_t part, Words& words) {
    std::vector<Solid>& shapes = model.parts[part].shapes;
    Solid& shape = shapes[words.Count(0, static_cast<int>(shapes.size()) - 1)];
    const Vec3 normal = words.Direction();
    // The distance is in the file's units, so a point on the plane goes through FromFile and is
    // then measured along the normal again.
    shape.Cut({normal, glm::dot(normal, model.FromFile(normal * words.Number()))});
    if (shape.pieces.empty()) throw std::invalid_argument("the trim leaves nothing");
  });
}

}  // namespace

Model Model::Read(const Json& file) {
  Model model{.parts = ReadParts(file["parts"])};
  std::vector<Vec3> points;
  // Measured with the placements alone, while the shapes are still in their own coordinates, and
  // before the trims, which therefore change neither centre nor scale.
  for (const Part& part : model.parts) {
    for (const Solid& shape : part.shapes) {
      for (const Vec3& p : shape.mesh.positions) points.emplace_back(part.placement * Vec4(p, 1));
    }
  }
  if (points.empty()) throw std::invalid_argument("parts: the shapes are too small to draw");
  model.center = BallCenter(points);
  const float radius = glm::distance(Farthest(points, model.center), model.center);

  const std::optional<float> wanted = ReadSize(file, "radius");
  // A wanted radius wins, and "scale" is then not even read. A model that measures 7 with a wanted
  // radius of 3.5 gets the scale 0.5.
  model.scale = wanted ? *wanted / radius : ReadSize(file, "scale").value_or(1);
  model.radius = radius * model.scale;

  // FromFile relies on the centre and the scale, so both must be set by now.
  const Mat4 toModel = Compose(model.FromFile(Vec3(0)), Quat(), Vec3(model.scale));
  for (Part& part : model.parts) {
    part.placement = toModel * part.placement;
    for (Solid& shape : part.shapes) shape.Transform(part.placement);
  }
  ApplyTrims(file, model);
  return model;
}

// Runs the callback at least once for each named part, and again after each ";". The callback must
// take exactly the words of its own item and leave the ";", or the check at the end fails.
void Model::ReadEntries(const Json& file, const char* member,
                        const std::function<void(size_t part, Words&)>& read) const {
  for (const auto& [name, text] : ReadAt(member, [&] { return file[member].Members(); })) {
    ReadAt(fmt::format("{} \"{}\"", member, name), [&] {
      const auto part = std::ranges::find(parts, name, &Part::name);
      if (part == parts.end()) throw std::invalid_argument("there is no such part");
      Words words(text.AsString());
      do {
        read(static_cast<size_t>(part - parts.begin()), words);
      } while (words.Take(";"));
      if (!words.AtEnd()) words.Fail("\";\"");
    });
  }
}

// Works on a copy, so this model keeps its shapes.
std::vector<LevelFile::Body> Model::Bodies() const { return Model(*this).TakeBodies(); }

// Leaves the parts in place without shapes. Their names are copied, not moved, because ReadEntries
// still looks parts up by name afterwards.
std::vector<LevelFile::Body> Model::TakeBodies() {
  std::vector<LevelFile::Body> bodies;
  for (Part& part : parts) {
    LevelFile::Body& body = bodies.emplace_back();
    body.name = part.name;
    body.kind = part.kind;
    body.paintsItself = part.paintsItself;
    for (Solid& shape : part.shapes) body.solid.Add(std::move(shape));
    part.shapes.clear();
    // Taken once all shapes are in. Bounds from 1 to 3 along an axis give the position 2 and a
    // solid from -1 to 1.
    body.position = body.solid.mesh.bounds.Center();
    body.solid.Move(-body.position);
  }
  return bodies;
}

}  // namespace boltara

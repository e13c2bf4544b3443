#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/board_colors.h"
#include "engine/geometry/solid.h"

namespace boltara {

class Json;

// The sizes of a screw on the board, in world units, that levels are laid out for.
inline constexpr float kScrewHeadRadius = 0.19f;
inline constexpr float kScrewHeadHeight = 0.12f;

// Framed by the camera, a model of this radius has heads just 55 px across on a 1080 px screen.
inline constexpr float kLargestLevelRadius = 3.5f;
// The near side of a model looks larger than the plane through its middle, which the camera frames.
inline constexpr float kPerspectiveAllowance = 1.03f;

inline constexpr int kScrewsInBox = 3;

// A cube shrinks to this share of its cell when it is created.
inline constexpr float kCubeShrink = 0.98f;

// What a level file says, with its models made. docs/levels.md describes the text.
//
// Positions are in model space: world units, with the model centred on the origin. The level's
// object tree shows that space turned by `view`.
struct LevelFile {
  enum class BodyKind {
    Part,       // A model part that swings on its last screw.
    RigidPart,  // One that never swings.
    Static,     // One on the static layer, which does not swing either.
    Plank,      // Held by any screw that reaches it, as a cube is.
    Cube,       // As large as its cell, before kCubeShrink.
  };
  static bool IsModelPart(BodyKind kind) {
    return kind != BodyKind::Plank && kind != BodyKind::Cube;
  }

  struct Body {
    Body() = default;
    // glm's vectors do not say that copying them cannot throw, so without these a growing vector
    // of bodies would copy each one whole.
    Body(Body&&) noexcept = default;
    Body& operator=(Body&&) noexcept = default;
    Body(const Body&) = default;
    Body& operator=(const Body&) = default;

    std::string name;  // Unique in the level.
    BodyKind kind = BodyKind::Part;
    bool paintsItself = false;  // A plank that was given no colour.
    Vec3 position;              // The middle of its bounds.
    Solid solid;                // About `position`, coloured.

    bool IsModelPart() const { return LevelFile::IsModelPart(kind); }
  };

  struct Screw {
    size_t body = 0;  // The one it sits on.
    Vec3 position;    // On the surface.
    Vec3 normal;      // Its up axis.
    // How far below the surface it holds planks and cubes; right through a plank it sits on.
    float joinDistance = 0.1f;

    bool star = false, ice = false, lock = false, key = false;
    bool shutter = false, shutterOpen = false;
    std::optional<size_t> magnetTarget;  // Set on the earlier screw of a pair.
  };

  struct ColorWeight {
    int slot = 0, weight = 0;
  };

  std::string id;
  bool isCubeBuild = false;  // No model parts, only cubes and planks.
  Quat view;
  Vec3 boundsSize;  // Of the box about the origin that the camera frames.

  std::vector<Body> bodies;
  std::vector<Screw> screws;

  std::vector<ColorWeight> colorDistribution;  // Empty: the default one.
  std::vector<eColorType> ignoreColors, startBoxColors;
  std::vector<Vec2> difficulty;  // (progress, value) keys with flat tangents. Empty: no curve.
  std::optional<size_t> tutorialScrew;  // The one under the hand, in a tutorial level.
};

// Reads the asset "levels/<id>.json". Throws an error that names the file and the place in it.
LevelFile LoadLevelFile(const std::string& id);

// The same from its text.
LevelFile ParseLevelFile(const std::string& id, const std::string& text);

// The turn of a file's "view".
Quat ReadView(const Json& file);

}  // namespace boltara

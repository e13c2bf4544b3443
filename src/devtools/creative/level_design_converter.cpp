/*
 * Converts in two steps that meet at LevelDesign: DesignFromFile lays a level file out as bodies
 * and screw markers, and CreateLevelFromLevelDesign turns such a layout into a Level on the same
 * node. The markers only say what goes where; the screws and obstacle parts are made in the second
 * step. InitLevel is left to the caller.
 */
#include "devtools/creative/level_design_converter.h"

#include <cctype>

#include "board/dovez/dovez.h"
#include "board/dovez/dovez_template.h"
#include "board/level/level.h"
#include "board/level/level_design.h"
#include "board/level_file/level_file.h"
#include "board/obstacles/object_part.h"
#include "board/obstacles/static_part.h"
#include "engine/geometry/polyhedron.h"
#include "engine/physics/collider.h"
#include "engine/physics/convex.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

using Type = ObstacleDesign::EObstacleType;
using Kind = LevelFile::BodyKind;

// Kinds other than RigidPart and Static count as DynamicNormal, so a body from a file does not end
// up as None, which would get no part.
Type TypeOf(Kind kind) {
  switch (kind) {
    case Kind::RigidPart:
      return Type::DynamicParkinson;
    case Kind::Static:
      return Type::Static;
    default:
      return Type::DynamicNormal;
  }
}

}  // namespace

Level& LevelDesignConverter::CreateLevelFromLevelDesign(LevelDesign& levelDesign) {
  Node& node = levelDesign.GetNode();
  Level& level = node.Add<Level>();
  level.ignoreColors = levelDesign.IgnoreDovezColors;
  level.startBoxColors = levelDesign.StartBoxColor;
  Node& screws = level.LayerContainer().AddChild("Layer 1");
  for (DovezDesign* marker : levelDesign.DovezDesigns()) {
    Node& from = marker->GetNode();
    Dovez& screw = CreateDovez(screws, {}, {});
    // World position and rotation are copied, because marker and screw hang under different
    // parents. The marker is destroyed only after its pose and colour have been read.
    screw.GetNode().SetPosition(from.Position());
    screw.GetNode().SetRotation(from.Rotation());
    if (marker->StartColor() != eColorType::None) {
      screw.initializeCreativeColor = marker->StartColor();
    }
    from.Destroy();
  }
  for (ObstacleDesign* marker : levelDesign.ObstacleDesigns()) {
    Node& body = marker->GetNode();
    // The part is added to the marker's own node, so the mesh and collider already there serve the
    // finished level.
    switch (marker->Type()) {
      case Type::DynamicParkinson:
      case Type::DynamicNormal:
        body.Add<ObjectPart>().SetParkinson(marker->Type() == Type::DynamicParkinson);
        break;
      case Type::Static:
        body.Add<StaticPart>();
        break;
      case Type::None:
        break;
    }
  }
  return level;
}

LevelDesign& LevelDesignConverter::DesignFromFile(Node& parent, const LevelFile& file) {
  Node& node = parent.AddChild(file.id);
  auto& design = node.Add<LevelDesign>();
  design.IgnoreDovezColors = file.ignoreColors;
  design.StartBoxColor = file.startBoxColors;
  Node& root = node.AddChild(std::string(Level::kRootName));
  root.AddChild(std::string(Level::kLayerContainerName));
  Node& bodies = root.AddChild(std::string(Level::kObstacleContainerName));
  for (const LevelFile::Body& body : file.bodies) {
    Node& child = bodies.AddChild(body.name);
    child.SetLocalPosition(file.view * body.position);
    child.SetLocalRotation(file.view);
    child.Add<MeshRenderer>(body.solid.ShareMesh());
    std::vector<std::vector<Vec3>> points;
    // One point set for each piece: a single set for a body with a hollow would give a hull that
    // fills the hollow in.
    for (const Polyhedron& piece : body.solid.pieces) points.push_back(piece.Points());
    child.Add<ConvexCollider>(MakeHulls(points));
    child.Add<ObstacleDesign>().type = TypeOf(body.kind);
  }
  Node& markers = root.AddChild("Markers");
  for (const LevelFile::Screw& screw : file.screws) {
    Node& marker = markers.AddChild("DovezDesign");
    marker.SetLocalPosition(file.view * screw.position);
    // Applied from right to left: up is turned onto the screw's normal, then the result by the
    // view. A normal equal to kUp leaves just the view.
    marker.SetLocalRotation(file.view * FromToRotation(kUp, screw.normal));
    marker.Add<DovezDesign>();
  }
  return design;
}

std::string Utility::RemoveExtraSpaces(const std::string& text) {
  std::string result;
  bool inSpace = false;
  for (const char c : text) {
    // The cast is needed because isspace is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    const bool isSpace = std::isspace(static_cast<unsigned char>(c)) != 0;
    // Only the first white character of a run writes a space: "a \t b" becomes "a b", and " a"
    // keeps its leading space.
    if (isSpace && !inSpace) result += ' ';
    if (!isSpace) result += c;
    inSpace = isSpace;
  }
  return result;
}

}  // namespace boltara

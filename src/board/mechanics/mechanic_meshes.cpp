/*
 * Builds the mechanics' models in code from a few solids: prisms cut from flat outlines, and
 * lathed shapes for the ice. Plate lays an outline flat between two heights, and Rimmed puts a
 * dark border under it. Bar and Bow supply outlines that the padlock, shutter and horseshoes
 * combine. The constructor runs each builder and keeps the result as a shared mesh, so later users
 * only need the MeshPtr members.
 */
#include "board/mechanics/mechanic_meshes.h"

#include "board/skins/dovez_meshes.h"
#include "engine/geometry/solids.h"

namespace boltara {
namespace {

constexpr Rgba kGold = Rgba::Hex(0xffc21f);
constexpr Rgba kSteel = Rgba::Hex(0xdfe6f2);
constexpr Rgba kDarkSteel = Rgba::Hex(0x59648a);
constexpr Rgba kInk = Rgba::Hex(0x3a2352);
constexpr float kBevel = 0.012f;

// An outline lying flat, from one height to another; its y becomes z.
Solid Plate(Outline points, float bottom, float top, Rgba color) {
  // The prism is as thick as top - bottom, and its middle goes to the mean of the two. From -0.02
  // to 0.15 it is 0.17 thick around 0.065.
  return solids::Prism(std::move(points), top - bottom, kBevel)
      .Turn(AngleAxis(90, kRight))
      .Move(kUp * (bottom + top) / 2.0f)
      .Paint(color);
}

Outline Bar(Vec2 center, Vec2 size) {
  Outline points = outline::Rectangle(size);
  for (Vec2& point : points) point += center;
  return points;
}

// A band about the centre, from one angle anticlockwise to the other.
Outline Bow(Vec2 center, float inner, float outer, float from, float to, int segments) {
  Outline points = outline::Arc(center, Vec2(outer), from, to, segments);
  const Outline back = outline::Arc(center, Vec2(inner), from, to, segments);
  // The inner arc is appended backwards, so the outline runs out along one edge and returns along
  // the other. In its own order it would cross itself.
  points.insert(points.end(), back.rbegin(), back.rend());
  return points;
}

// A plate on a darker one that is a little larger, so that it stands out on any colour.
Solid Rimmed(const Outline& points, float bottom, float top, Rgba color) {
  constexpr float kRim = 0.016f;
  // A negative inset makes the dark plate larger by kRim on every side. Its top ends kRim below
  // the coloured one, which leaves the dark part visible as a border and not level with the face.
  return Plate(outline::Inset(outline::Tidied(points), -kRim), bottom, top - kRim, kInk)
      .Add(Plate(points, bottom + kRim, top, color));
}

// Nearly clear over the head and frosted at the sides.
Solid IceBlock() {
  constexpr Rgba kClear = Rgba::Hex(0xb5ecff, 0.24f), kFrosted = Rgba::Hex(0x8fdcff, 0.95f);
  Solid block = solids::Lathe({{0.245f, -0.01f}, {0.235f, 0.08f}, {0.175f, 0.15f}},
                              {.sides = 6, .bevel = kBevel});
  for (const Vec3& normal : block.mesh.normals) {
    // One colour is added per normal, which keeps the two lists parallel. The 0.95 limit takes in
    // faces tilted less than about 18 degrees from level.
    block.mesh.colors.push_back(normal.y > 0.95f ? kClear : kFrosted);
  }
  return block;
}

// Crystals that lean outwards from a circle around the head.
Solid Crystals(int count, float startAngle, float distance, float length, float lean, Rgba color) {
  Solid ring;
  for (int i = 0; i < count; ++i) {
    // Odd crystals are 15 percent shorter, so a length of 0.2 alternates with 0.17.
    const float size = length * (i % 2 ? 0.85f : 1);
    const float width = size * 0.26f;
    ring.Add(solids::Lathe({{width * 0.8f, -0.03f}, {width, size * 0.55f}, {0, size}},
                           {.sides = 5, .bevel = 0})
                 .Turn(AngleAxis(lean, kRight))
                 .Move(kForward * distance)
                 .Turn(AngleAxis(startAngle + 360.0f * i / count, kUp)));
  }
  return ring.Paint(color);
}

Solid Padlock() {
  constexpr float kBase = kDovezHeadHeight - 0.03f, kTop = kBase + 0.09f;
  // The sweep of 220 degrees brings the bow's outer corners down to 0.045 - 0.088 * sin 20, about
  // 0.015, just inside the body, whose upper edge is at 0.02.
  Solid lock = Rimmed(Bow({0, 0.045f}, 0.05f, 0.088f, -20, 200, 8), kBase, kTop - 0.02f, kSteel);
  lock.Add(Rimmed(Bar({0, -0.06f}, {0.22f, 0.16f}), kBase, kTop + 0.016f, kGold));
  // The gold face lies at kTop + 0.016, so both parts of the keyhole stand 0.006 above it.
  lock.Add(Plate(outline::Circle({0, -0.042f}, 0.029f, 10), kTop, kTop + 0.022f, kInk));
  lock.Add(Plate(Bar({0, -0.085f}, {0.028f, 0.06f}), kTop, kTop + 0.022f, kInk));
  return lock.Move({0.06f, 0, -0.06f});
}

Solid Key() {
  constexpr float kBase = kDovezHeadHeight - 0.02f, kTop = kBase + 0.06f;
  const Outline blade{{-0.09f, 0.024f},  {-0.09f, -0.024f}, {0.075f, -0.024f}, {0.075f, -0.08f},
                      {0.115f, -0.08f},  {0.115f, -0.024f}, {0.155f, -0.024f}, {0.155f, -0.095f},
                      {0.205f, -0.095f}, {0.205f, 0.024f}};
  Solid key = Rimmed(blade, kBase, kTop, kGold);
  // The round end reaches x = -0.058 and so overlaps the blade, which starts at -0.09.
  key.Add(Rimmed(outline::Circle({-0.14f, 0}, 0.082f, 14), kBase, kTop, kGold));
  key.Add(Plate(outline::Circle({-0.15f, 0}, 0.036f, 10), kBase, kTop + 0.005f, kInk));
  return key.Turn(AngleAxis(35, kUp));
}

Solid ShutterFrame() {
  constexpr float kInner = MechanicMeshes::kShutterHalfWidth, kWall = 0.05f;
  constexpr float kMiddle = kInner + kWall / 2;
  Solid frame;
  // Each pass adds one wall across x and one across z, at the same distance from the centre. The x
  // walls span the full 0.5 and close the corners; they are also the higher pair.
  for (const float side : {-kMiddle, kMiddle}) {
    frame.Add(Plate(Bar({side, 0}, {kWall, 2 * (kInner + kWall)}), -0.02f, 0.15f, kDarkSteel));
    frame.Add(Plate(Bar({0, side}, {2 * kMiddle, kWall}), -0.02f, 0.09f, kDarkSteel));
  }
  return frame;
}

Solid ShutterDoor() {
  constexpr float kWidth = MechanicMeshes::kShutterHalfWidth, kBase = kDovezHeadHeight;
  constexpr float kEdge = 0.036f;
  Solid door =
      Plate(Bar({kWidth - kEdge / 2, 0}, {kEdge, 2 * kWidth}), kBase, kBase + 0.05f, kSteel);
  // Slats 0.04 wide at steps of 0.1 leave gaps of 0.06 through which the head shows.
  for (const float z : {-0.15f, -0.05f, 0.05f, 0.15f}) {
    door.Add(Plate(Bar({kWidth / 2, z}, {kWidth, 0.04f}), kBase, kBase + 0.035f, kSteel));
  }
  return door;
}

// Low round the head, so that the mark round its side still shows over it, seen edge-on too.
Solid Horseshoe(Rgba color) {
  constexpr float kInner = kDovezHeadRadius + 0.03f, kOuter = kInner + 0.075f, kTop = 0.035f;
  constexpr float kMiddle = (kInner + kOuter) / 2, kWidth = kOuter - kInner;
  Solid shoe = Plate(Bow({}, kInner, kOuter, 180, 360, 10), -0.02f, kTop, color);
  for (const float side : {-kMiddle, kMiddle}) {
    shoe.Add(Plate(Bar({side, 0.05f}, {kWidth, 0.13f}), -0.02f, kTop, color));
    // The steel tip starts at z = 0.115, exactly where the coloured arm ends.
    shoe.Add(Plate(Bar({side, 0.165f}, {kWidth, 0.1f}), -0.02f, kTop, kSteel));
  }
  return shoe;
}

}  // namespace

MechanicMeshes::MechanicMeshes()
    : iceBlock(IceBlock().ShareMesh()),
      iceFrost(Crystals(6, 30, 0.23f, 0.21f, 15, Rgba::Hex(0xe9fbff)).ShareMesh()),
      iceSpikes(Crystals(6, 0, 0.2f, 0.24f, 38, Rgba::Hex(0x4fbfff)).ShareMesh()),
      lock(Padlock().ShareMesh()),
      key(Key().ShareMesh()),
      shutterFrame(ShutterFrame().ShareMesh()),
      shutterDoor(ShutterDoor().ShareMesh()),
      magnetPositive(Horseshoe(Rgba::Hex(0xf0322f)).ShareMesh()),
      magnetNegative(Horseshoe(Rgba::Hex(0x2277f5)).ShareMesh()) {}

}  // namespace boltara

#pragma once

#include "contracts/board_colors.h"
#include "engine/geometry/outline.h"
#include "engine/render/mesh.h"

// A screw stands on the y axis with the underside of its head at y = 0. The meshes are white, with
// darker vertices where the light would not reach, and take their colour from the renderer.
namespace boltara {

inline constexpr float kDovezHeadRadius = 0.175f;
inline constexpr float kDovezHeadHeight = 0.095f;

enum class DovezLength { Short, Long };

// Each call makes a new mesh; screws are drawn together only if they share one.
MeshPtr MakeDovezMesh(EDovezShape shape, DovezLength length);
// A colour's mark (ColorMarks) on the top of a head of that shape, and round its side so that it
// reads from any angle.
MeshPtr MakeDovezMarkMesh(const std::vector<Outline>& mark, EDovezShape shape);
// The mark flat and facing up, of any radius at any height.
MeshPtr MakeFlatMarkMesh(const std::vector<Outline>& mark, float radius, float y);
// The hole that a screw leaves, as a disc that darkens the surface it is laid on.
MeshPtr MakeDovezHoleMesh();

}  // namespace boltara

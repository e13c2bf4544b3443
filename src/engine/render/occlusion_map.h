#pragma once

#include <vector>

#include "engine/core/math.h"

namespace boltara {

class MeshList;
struct Mesh;
struct MeshObject;

// A coarse picture of how near the models of a mesh list are, which tells what they hide. Needs no
// GL. Most screws of a large board are behind or inside it.
class OcclusionMap {
 public:
  // The models are the solid meshes that cast shadows.
  void Draw(const MeshList& list, const Mat4& projection);
  // False when in doubt.
  bool Hides(const Mesh& mesh, const MeshObject& object) const;

 private:
  Mat4 ToCells(const MeshObject& object) const;
  void Cover(const Mesh& mesh, const MeshObject& object);

  Mat4 _viewToCells{1};
  std::vector<float> _depths;
  std::vector<Vec3> _points;
};

}  // namespace boltara

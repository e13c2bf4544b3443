/*
 * Shrinks the node to CubeSize and swaps the design look for the real one before StaticObstacle's
 * own set-up runs.
 */
#include "board/obstacles/cube.h"

#include "engine/scene/node.h"

namespace boltara {

void Cube::OnCreate() {
  GetNode().SetLocalScale(CubeSize);
  if (cubeDesign) cubeDesign->SetActive(false);
  if (cubeReal) cubeReal->SetActive(true);
  StaticObstacle::OnCreate();
}

}  // namespace boltara

#pragma once

#include "engine/render/draw_stage.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace boltara {

// Shows a mesh at its node. Share one MeshPtr among equal objects: they are then uploaded once.
class MeshRenderer final : public Component {
 public:
  explicit MeshRenderer(MeshPtr mesh = {}, Material material = Material::Matte(), Rgba color = {});

  // A point at the node when there is no mesh.
  Bounds WorldBounds() const;

  MeshPtr mesh;
  Material material;
  // This object's own; it stays when the material is swapped.
  Rgba color;
  DrawStage stage = DrawStage::World;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// For every mesh and particle system at or below a node, inactive ones too.
void SetDrawStage(Node& root, DrawStage stage);

}  // namespace boltara

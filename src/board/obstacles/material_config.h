#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"

namespace boltara {

// The see-through twin of each body material, and the two looks of a screw.
class MaterialConfig {
 public:
  struct ObstacleConfig {
    Material geometryMaterial, transparentMaterial;
  };

  // The game's own materials.
  MaterialConfig();
  // Throws when two geometry materials have the same name.
  explicit MaterialConfig(const std::vector<ObstacleConfig>& config);

  // Null for a material that has no twin.
  const Material* GetTransparentMaterial(std::string_view originMaterialName) const;
  const Material& GetDovezOriginMaterial() const { return dovezOriginMaterial; }
  const Material& GetDovezOutlineMaterial() const { return dovezOutlineMaterial; }

  Material dovezOriginMaterial = Material::Glossy();
  Material dovezOutlineMaterial = Material::Outline();

 private:
  std::map<std::string, Material, std::less<>> _twins;
};

// Asks the MaterialConfig service.
const Material* GetTransparentMaterial(const Material& geometryMaterial);

}  // namespace boltara

/*
 * Looks up the see-through counterpart of a material by the original's name. The default set holds
 * one pair, matte and see-through.
 */
#include "board/obstacles/material_config.h"

#include <stdexcept>

#include "framework/services/services.h"

namespace boltara {

MaterialConfig::MaterialConfig() : MaterialConfig({{Material::Matte(), Material::SeeThrough()}}) {}

MaterialConfig::MaterialConfig(const std::vector<ObstacleConfig>& config) {
  for (const auto& [geometry, transparent] : config) {
    // The emplace keeps the first entry for a name, so a repeat is reported instead of being
    // silently dropped.
    if (!_twins.emplace(geometry.name, transparent).second) {
      throw std::invalid_argument("MaterialConfig names a material twice: " + geometry.name);
    }
  }
}

const Material* MaterialConfig::GetTransparentMaterial(std::string_view originMaterialName) const {
  const auto twin = _twins.find(originMaterialName);
  // Null means that the material has no counterpart. Otherwise the pointer leads into the map, so
  // it lasts no longer than this config.
  return twin == _twins.end() ? nullptr : &twin->second;
}

const Material* GetTransparentMaterial(const Material& geometryMaterial) {
  return Services::Get<MaterialConfig>().GetTransparentMaterial(geometryMaterial.name);
}

}  // namespace boltara

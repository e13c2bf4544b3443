/*
 * Builds two meshes for each configured screw shape at load and afterwards hands out those same
 * pointers, so that screws of one shape and length share a mesh.
 */
#include "board/skins/dovez_skin_config.h"

#include <fmt/core.h>

#include "engine/core/enum_name.h"
#include "engine/json/json.h"

namespace boltara {

void DovezSkinConfig::OnLoaded() {
  for (std::size_t i = 0; i < dovezSkins.size(); ++i) {
    const DovezSkin& skin = dovezSkins[i];
    // Checked first, because the assignment below would silently replace the earlier pair.
    if (_meshes.contains(skin.shape)) {
      throw JsonError("a second skin for the shape " + EnumName(skin.shape),
                      fmt::format("dovezSkins[{}].shape", i));
    }
    _meshes[skin.shape] = {MakeDovezMesh(skin.shape, skin.shortMesh),
                           MakeDovezMesh(skin.shape, skin.longMesh)};
  }
}

MeshPtr DovezSkinConfig::GetDovezMesh(ELevelType levelType, EDovezShape shape) const {
  const auto found = _meshes.find(shape);
  if (found == _meshes.end()) return nullptr;
  return levelType == ELevelType::Cube ? found->second.longMesh : found->second.shortMesh;
}

}  // namespace boltara

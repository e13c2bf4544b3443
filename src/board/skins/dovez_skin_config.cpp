#include "board/skins/dovez_skin_config.h"

#include "engine/core/enum_name.h"

namespace boltara {

void DovezSkinConfig::OnLoaded() {
  for (const DovezSkin& skin : dovezSkins) {
    if (_meshes.contains(skin.shape)) {
      throw std::invalid_argument("Two skins for the shape " + EnumName(skin.shape));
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

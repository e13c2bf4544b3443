#pragma once

#include <map>
#include <vector>

#include "board/config/boltara_config.h"
#include "board/skins/dovez_meshes.h"
#include "contracts/level_types.h"

namespace boltara {

BOOST_DESCRIBE_ENUM(DovezLength, Short, Long)

// The meshes of one shape of screw, each named by the length of its thread.
struct DovezSkin {
  EDovezShape shape = EDovezShape::None;
  DovezLength shortMesh = DovezLength::Short;
  DovezLength longMesh = DovezLength::Long;
};
BOOST_DESCRIBE_STRUCT(DovezSkin, (), (shape, shortMesh, longMesh))

class IDovezSkinConfig {
 public:
  virtual ~IDovezSkinConfig() = default;

  // The long one for a cube level, the short one for a model; none for a shape without a skin.
  virtual MeshPtr GetDovezMesh(ELevelType levelType, EDovezShape shape) const = 0;
};

class DovezSkinConfig : public BoltaraConfig, public IDovezSkinConfig {
 public:
  MeshPtr GetDovezMesh(ELevelType levelType, EDovezShape shape) const override;

  std::vector<DovezSkin> dovezSkins;

 protected:
  void OnLoaded() override;

 private:
  struct Meshes {
    MeshPtr shortMesh, longMesh;
  };

  std::map<EDovezShape, Meshes> _meshes;
};
BOOST_DESCRIBE_STRUCT(DovezSkinConfig, (), (dovezSkins))

}  // namespace boltara

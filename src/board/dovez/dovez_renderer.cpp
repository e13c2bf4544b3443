#include "board/dovez/dovez_renderer.h"

#include "board/colors/color_config.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/obstacles/material_config.h"
#include "board/skins/dovez_skin_config.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "framework/services/services.h"

namespace boltara {

void DovezRenderer::OnCreate() { _renderer = GetNode().Get<MeshRenderer>(); }

void DovezRenderer::Init(const Level& level, const Dovez& screw) {
  _renderer->mesh =
      Services::Get<IDovezSkinConfig>().GetDovezMesh(level.LevelType(), screw.Shape());
  UnOutLine();
}

void DovezRenderer::SetColor(eColorType color) {
  if (_renderer) {
    _renderer->color = ColorExtension::GetDovezColor(color);
  } else {
    Log::Error("Renderer is null");
  }
}

void DovezRenderer::OutLine() {
  _renderer->material = Services::Get<MaterialConfig>().GetDovezOutlineMaterial();
}

void DovezRenderer::UnOutLine() {
  _renderer->material = Services::Get<MaterialConfig>().GetDovezOriginMaterial();
}

}  // namespace boltara

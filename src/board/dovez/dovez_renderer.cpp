#include "board/dovez/dovez_renderer.h"

#include "board/colors/color_config.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/obstacles/material_config.h"
#include "board/skins/dovez_skin_config.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "framework/services/services.h"

namespace boltara {
namespace {

constexpr Rgba kInlayColor = Rgba::Hex(0xb4b6c8);

struct Inlays {
  MeshPtr cross = MakeDovezInlayMesh(EDovezShape::None);
  MeshPtr star = MakeDovezInlayMesh(EDovezShape::Star);
};

}  // namespace

void DovezRenderer::OnCreate() { _renderer = GetNode().Get<MeshRenderer>(); }

void DovezRenderer::Init(const Level& level, const Dovez& screw) {
  _renderer->mesh =
      Services::Get<IDovezSkinConfig>().GetDovezMesh(level.LevelType(), screw.Shape());
  _shape = screw.Shape();
  UnOutLine();
}

void DovezRenderer::SetColor(eColorType color) {
  if (_renderer) {
    _renderer->color = ColorExtension::GetDovezColor(color);
    ShowInlay(color == eColorType::Black);
  } else {
    Log::Error("Renderer is null");
  }
}

void DovezRenderer::ShowInlay(bool shown) {
  if (shown && !_inlay) {
    const Inlays& inlays = Global<Inlays>();
    _inlay = GetNode().Add<MeshRenderer>(_shape == EDovezShape::Star ? inlays.star : inlays.cross,
                                         Material::Unlit(), kInlayColor);
  }
  if (_inlay) _inlay->SetEnabled(shown);
}

void DovezRenderer::OutLine() {
  _renderer->material = Services::Get<MaterialConfig>().GetDovezOutlineMaterial();
}

void DovezRenderer::UnOutLine() {
  _renderer->material = Services::Get<MaterialConfig>().GetDovezOriginMaterial();
}

}  // namespace boltara

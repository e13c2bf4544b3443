/*
 * Dresses a screw: takes the mesh for its head shape and the level's type, tints it, and lays a
 * second mesh with the colour's mark over it when that colour has one. OnCreate finds the renderer
 * that Init and the outline switches write to. Init has to come before SetColor, because the mark
 * mesh is picked by the shape that Init stores.
 */
#include "board/dovez/dovez_renderer.h"

#include <map>

#include "board/colors/color_config.h"
#include "board/colors/color_marks.h"
#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "board/obstacles/material_config.h"
#include "board/skins/dovez_meshes.h"
#include "board/skins/dovez_skin_config.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "framework/services/services.h"

namespace boltara {
namespace {

// One mesh a colour and head, shared by all such screws so that they are drawn together. All are
// made at once, so that no later level adds to them.
struct MarkMeshes {
  std::map<std::pair<eColorType, EDovezShape>, MeshPtr> meshes;

  MarkMeshes() {
    for (const eColorType color : ColorConfig::GetPool()) {
      for (const EDovezShape shape : {EDovezShape::None, EDovezShape::Star}) {
        meshes[{color, shape}] = MakeDovezMarkMesh(ColorMarks::Of(color), shape);
      }
    }
  }

  // A pair that the constructor did not make, such as a shape other than None or Star, gets an
  // empty entry here and is built on first use. The reference stays valid while further pairs are
  // added, as map entries do not move.
  const MeshPtr& Of(eColorType color, EDovezShape shape) {
    MeshPtr& mesh = meshes[{color, shape}];
    if (!mesh) mesh = MakeDovezMarkMesh(ColorMarks::Of(color), shape);
    return mesh;
  }
};

}  // namespace

void DovezRenderer::OnCreate() { _renderer = GetNode().Get<MeshRenderer>(); }

void DovezRenderer::Init(const Level& level, const Dovez& screw) {
  _shape = screw.Shape();
  _renderer->mesh = Services::Get<IDovezSkinConfig>().GetDovezMesh(level.LevelType(), _shape);
  UnOutLine();
}

void DovezRenderer::SetColor(eColorType color) {
  if (_renderer) {
    _renderer->color = ColorExtension::GetDovezColor(color);
    ShowMark(color);
  } else {
    Log::Error("Renderer is null");
  }
}

void DovezRenderer::ShowMark(eColorType color) {
  const bool shown = !ColorMarks::Of(color).empty();
  // Added only when a colour with a mark first turns up, so a screw without marks has one
  // renderer. Later changes of colour reuse it, and it is switched off for a colour without a
  // mark.
  if (shown && !_mark) _mark = GetNode().Add<MeshRenderer>(nullptr, Material::Unlit(), Rgba{});
  if (!_mark) return;
  _mark->SetEnabled(shown);
  if (!shown) return;
  _mark->mesh = Global<MarkMeshes>().Of(color, _shape);
  _mark->color = ColorMarks::InkOn(color);
}

void DovezRenderer::OutLine() {
  _renderer->material = Services::Get<MaterialConfig>().GetDovezOutlineMaterial();
}

void DovezRenderer::UnOutLine() {
  _renderer->material = Services::Get<MaterialConfig>().GetDovezOriginMaterial();
}

}  // namespace boltara

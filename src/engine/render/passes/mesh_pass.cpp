#include "engine/render/passes/mesh_pass.h"

#include <string>

#include <fmt/format.h>

#include "engine/render/passes/mesh_shaders.h"

namespace boltara {
namespace {

constexpr int kObjectsPerRow = 64;
constexpr int kObjectTexels = sizeof(MeshObject) / sizeof(Vec4);
constexpr int kTableUnit = 0;
constexpr int kShadowUnit = 1;
// How far above a surface its shadow is looked up, in texels: more than the filter is wide.
constexpr float kShadowLift = 1.6f;
constexpr float kHullWidth = 0.0032f;  // Of the screen's height.

Vec3 ToSun() { return Normalized({-0.38f, 0.66f, -0.65f}); }

gl::Program MeshProgram(const char* fragment, std::initializer_list<const char*> options) {
  std::string defines = fmt::format(
      "#define OBJECTS_PER_ROW {}\n#define OBJECT_TEXELS {}\n#define SHADOW_MAP_SIZE {}.0\n",
      kObjectsPerRow, kObjectTexels, ShadowMap::kSize);
  for (const char* option : options) defines += fmt::format("#define {}\n", option);
  return {shaders::kMeshVertex, fragment, defines};
}

void SetCoverage(Coverage coverage) {
  const bool blended = coverage == Coverage::Decal || coverage == Coverage::Translucent;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(!blended);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  (blended ? glEnable : glDisable)(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  (coverage == Coverage::Decal ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -2);
}

void ResetState() {
  SetCoverage(Coverage::Solid);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace

MeshPass::MeshPass()
    : _depth(MeshProgram(shaders::kDepthFragment, {})),
      _lit(MeshProgram(shaders::kLitFragment, {"LIT"})),
      _shadowed(MeshProgram(shaders::kLitFragment, {"LIT", "SHADOWED"})),
      _hull(MeshProgram(shaders::kHullFragment, {"HULL"})) {}

int MeshPass::CastShadows(const MeshList& list, const Viewpoint& viewpoint) {
  if (list.Batches().empty()) return 0;
  UseTableOf(list);
  SetCoverage(Coverage::Solid);
  _shadowMap.Fit(viewpoint, ToSun());
  _shadowMap.Begin();
  _depth.Use();
  _depth.Set("uProjection", _shadowMap.Projection());
  int calls = 0;
  for (const MeshBatch& batch : list.Batches()) {
    if (!batch.castsShadow) continue;
    DrawBatch(_depth, batch);
    ++calls;
  }
  _shadowMap.End();
  ResetState();
  return calls;
}

int MeshPass::Draw(const MeshList& list, const Viewpoint& viewpoint, bool shadowed) {
  if (list.Batches().empty()) return 0;
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  _shadowMap.Bind();
  UseTableOf(list);

  int calls = 0;
  for (const MeshBatch& batch : list.Batches()) {
    SetCoverage(batch.coverage);
    if (batch.coverage == Coverage::Outlined) {
      DrawHull(batch, viewpoint);
      ++calls;
    }
    const gl::Program& program = shadowed && batch.coverage <= Coverage::Decal ? _shadowed : _lit;
    UseLit(program, viewpoint);
    DrawBatch(program, batch);
    ++calls;
  }
  ResetState();
  return calls;
}

void MeshPass::EndFrame() {
  _geometries.DropUnused();
  _listInTable = nullptr;
}

void MeshPass::UseTableOf(const MeshList& list) {
  glActiveTexture(GL_TEXTURE0 + kTableUnit);
  gl::BindClamped(_table, GL_NEAREST, GL_NEAREST);
  if (std::exchange(_listInTable, &list) == &list) return;

  const std::size_t rows = (list.Objects().size() + kObjectsPerRow - 1) / kObjectsPerRow;
  _tableRows = list.Objects();
  _tableRows.resize(rows * kObjectsPerRow);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kObjectsPerRow * kObjectTexels,
               static_cast<GLsizei>(rows), 0, GL_RGBA, GL_FLOAT, _tableRows.data());
}

void MeshPass::UseLit(const gl::Program& program, const Viewpoint& viewpoint) const {
  program.Use();
  program.Set("uProjection", viewpoint.projection);
  program.Set("uToSun", ToSun());
  program.Set("uShadowMap", kShadowUnit);
  program.Set("uToShadowMap", _shadowMap.ToTexture());
  program.Set("uShadowLift", _shadowMap.TexelSize() * kShadowLift);
}

// The outline is the mesh, swollen and flat, with the mesh itself drawn over it.
void MeshPass::DrawHull(const MeshBatch& batch, const Viewpoint& viewpoint) {
  const float heightPerWidth = viewpoint.projection[0][0] / viewpoint.projection[1][1];
  _hull.Use();
  _hull.Set("uProjection", viewpoint.projection);
  _hull.Set("uHullWidth", Vec2(heightPerWidth, 1) * (2 * kHullWidth));
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  DrawBatch(_hull, batch);
  SetCoverage(batch.coverage);
}

void MeshPass::DrawBatch(const gl::Program& program, const MeshBatch& batch) {
  program.Set("uFirstObject", batch.firstObject);
  _geometries.Get(batch.meshes).Draw(batch.instances);
}

}  // namespace boltara

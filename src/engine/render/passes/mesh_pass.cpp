/*
 * Draws batches of meshes whose objects lie in a float texture, so that a batch takes one
 * instanced call, or two when it is outlined. CastShadows comes first in a frame, as it fits and
 * fills the shadow map that Draw then samples. Draw may follow for several lists, and EndFrame
 * closes the frame by dropping idle geometry and forgetting which list the texture holds. GL state
 * is put back after each pass by ResetState.
 */
#include "engine/render/passes/mesh_pass.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/render/passes/mesh_shaders.h"

namespace boltara {
namespace {

constexpr int kObjectsPerRow = 64;
// The vertex shader reads five texels of each object: three matrix rows, a colour and a finish.
// MeshObject has to keep that order and be a whole number of Vec4 long.
constexpr int kObjectTexels = sizeof(MeshObject) / sizeof(Vec4);
constexpr int kTableUnit = 0;
constexpr int kShadowUnit = 1;
// How far above a surface its shadow is looked up, in texels: more than the filter is wide.
constexpr float kShadowLift = 1.6f;
constexpr float kHullWidth = 0.0032f;  // Of the screen's height.

Vec3 ToSun() { return Normalized({-0.38f, 0.66f, -0.65f}); }

bool IsSoftwareRasteriser() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).contains("llvmpipe");
}

gl::Program MeshProgram(const char* fragment, std::initializer_list<const char*> options) {
  // The added .0 makes the map's size a float literal, which the shadowed fragment shader needs to
  // divide a vector by it.
  std::string defines = fmt::format(
      "#define OBJECTS_PER_ROW {}\n#define OBJECT_TEXELS {}\n#define SHADOW_MAP_SIZE {}.0\n",
      kObjectsPerRow, kObjectTexels, ShadowMap::kSize);
  for (const char* option : options) defines += fmt::format("#define {}\n", option);
  return {shaders::kMeshVertex, fragment, defines + shaders::kLighting};
}

void SetCoverage(Coverage coverage) {
  // Blended surfaces are tested against depth but do not write it, so they cannot hide what is
  // drawn after them.
  const bool blended = coverage == Coverage::Decal || coverage == Coverage::Translucent;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(!blended);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  (blended ? glEnable : glDisable)(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  (coverage == Coverage::Decal ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
  // The negative offset pulls a decal towards the viewer, so that it wins the depth test against
  // the surface it lies on.
  glPolygonOffset(-1, -2);
}

void DrawBatch(const gl::Program& program, GeometryCache& geometries, const MeshBatch& batch) {
  program.Set("uFirstObject", batch.firstObject);
  geometries.Get(batch.meshes).Draw(batch.instances);
}

// Dark under the mesh, and fading out a little beyond it.
Mesh ContactDisc(const Mesh& mesh) {
  constexpr std::uint32_t kSides = 12;
  constexpr float kSpread = 1.42f;
  constexpr Rgba kDark = Rgba::Hex(0x2c1848);
  // The centre is set to height 0 of the mesh's own space. The rim follows the extents on each
  // axis: with 2 along x and 1 along z it reaches 2.84 and 1.42.
  const Vec3 center = mesh.bounds.Center() * Vec3(1, 0, 1);
  Mesh disc;
  disc.positions = {center};
  disc.colors = {kDark};
  for (std::uint32_t side = 0; side < kSides; ++side) {
    const Vec3 heading = AngleAxis(360.0f * side / kSides, kUp) * kRight;
    disc.positions.push_back(center + heading * mesh.bounds.Extents() * kSpread);
    disc.colors.push_back(kDark.WithAlpha(0));
    // The remainder closes the ring: for side 11 the last index is 12 % 12 + 1 = 1, the first
    // vertex of the rim.
    disc.indices.insert(disc.indices.end(), {0, side + 1, (side + 1) % kSides + 1});
  }
  return disc;
}

void ResetState() {
  SetCoverage(Coverage::Solid);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  // Index buffer bindings belong to the bound vertex array, so leaving one bound would let later
  // code change a Geometry.
  glBindVertexArray(0);
}

}  // namespace

MeshPass::MeshPass()
    : _depth(MeshProgram(shaders::kDepthFragment, {})),
      _gloss(MeshProgram(shaders::kGlossFragment, {"PER_PIXEL"})),
      _shadowed(MeshProgram(shaders::kShadowedFragment, {"PER_VERTEX", "SHADOWED"})),
      _plain(MeshProgram(shaders::kPlainFragment, {"PER_VERTEX"})),
      _contact(MeshProgram(shaders::kPlainFragment, {"CONTACT"})),
      _hull(MeshProgram(shaders::kPlainFragment, {"HULL"})),
      _contactDiscs(ContactDisc),
      _inSoftware(IsSoftwareRasteriser()) {}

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
    if (batch.shadow != Shadow::Mapped) continue;
    DrawBatch(_depth, _geometries, batch);
    ++calls;
  }
  _shadowMap.End();
  ResetState();
  return calls;
}

int MeshPass::Draw(const MeshList& whole, const Viewpoint& viewpoint, bool shadowed) {
  if (whole.Batches().empty()) return 0;
  // Only the World stage has enough to hide, and a GPU is quicker drawing it than we are asking.
  const MeshList& list = _inSoftware && shadowed ? VisiblePartOf(whole, viewpoint) : whole;
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  _shadowMap.Bind();
  UseTableOf(list);

  const std::span<const MeshBatch> batches = list.Batches();
  // The split relies on batches being ordered by coverage, with none up to Decal after the first
  // one beyond it. Contact shadows go in between, so that sheer surfaces blend over them.
  const auto firstSheer = std::ranges::find_if(
      batches, [](const MeshBatch& batch) { return batch.coverage > Coverage::Decal; });
  int calls = DrawSurfaces({batches.begin(), firstSheer}, viewpoint, shadowed);
  if (shadowed) calls += DrawContactShadows(list, viewpoint);
  calls += DrawSurfaces({firstSheer, batches.end()}, viewpoint, false);
  ResetState();
  return calls;
}

void MeshPass::EndFrame() {
  _geometries.DropUnused();
  _contactDiscs.DropUnused();
  // The table knows its list by address alone. A list refilled at the same address for the next
  // frame would pass for the old one if this were not cleared, and for the same reason a list must
  // not change between its uses within a frame.
  _listInTable = nullptr;
}

int MeshPass::DrawSurfaces(std::span<const MeshBatch> batches, const Viewpoint& viewpoint,
                           bool shadowed) {
  int calls = 0;
  for (const MeshBatch& batch : batches) {
    if (batch.coverage == Coverage::Outlined) {
      DrawHull(batch, viewpoint);
      ++calls;
    }
    const gl::Program& program = ProgramFor(batch, shadowed);
    SetCoverage(batch.coverage);
    Use(program, viewpoint);
    DrawBatch(program, _geometries, batch);
    // Its threads can then fill this batch while ours sets up the next. A phone's GPU would suffer.
    if (_inSoftware) glFlush();
    ++calls;
  }
  return calls;
}

int MeshPass::DrawContactShadows(const MeshList& list, const Viewpoint& viewpoint) {
  SetCoverage(Coverage::Decal);
  Use(_contact, viewpoint);
  int calls = 0;
  for (const MeshBatch& batch : list.Batches()) {
    if (batch.shadow != Shadow::Contact) continue;
    DrawBatch(_contact, _contactDiscs, batch);
    ++calls;
  }
  return calls;
}

const gl::Program& MeshPass::ProgramFor(const MeshBatch& batch, bool shadowed) const {
  // The shadow map is sampled only for Mapped batches in a shadowed draw. Other batches that are
  // not decals are lit per pixel in full sun.
  if (batch.coverage == Coverage::Decal) return _plain;
  return shadowed && batch.shadow == Shadow::Mapped ? _shadowed : _gloss;
}

const MeshList& MeshPass::VisiblePartOf(const MeshList& list, const Viewpoint& viewpoint) {
  glFlush();  // The rasteriser's threads fill the background meanwhile.
  _occlusion.Draw(list, viewpoint.projection);
  // Works on a copy, so the caller's list stays whole. The copy is a member because Draw goes on
  // using it, and its different address makes UseTableOf upload it in place of the list that
  // CastShadows left there.
  _visible = list;
  _visible.DropHidden(_occlusion);
  return _visible;
}

void MeshPass::UseTableOf(const MeshList& list) {
  glActiveTexture(GL_TEXTURE0 + kTableUnit);
  // Bound even when the contents are current, as the draws that follow read from this unit.
  gl::BindClamped(_table, GL_NEAREST, GL_NEAREST);
  if (std::exchange(_listInTable, &list) == &list) return;

  // Rounds up to whole rows: 65 objects give (65 + 63) / 64 = 2. The copy is padded to 128
  // entries, since glTexImage2D reads full rows and would run past the end of a shorter one.
  const std::size_t rows = (list.Objects().size() + kObjectsPerRow - 1) / kObjectsPerRow;
  _tableRows = list.Objects();
  _tableRows.resize(rows * kObjectsPerRow);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kObjectsPerRow * kObjectTexels,
               static_cast<GLsizei>(rows), 0, GL_RGBA, GL_FLOAT, _tableRows.data());
  _table.Hold(_tableRows.size() * sizeof(_tableRows[0]));
}

void MeshPass::Use(const gl::Program& program, const Viewpoint& viewpoint) const {
  program.Use();
  program.Set("uProjection", viewpoint.projection);
  program.Set("uToSun", ToSun());
  program.Set("uShadowMap", kShadowUnit);
  program.Set("uToShadowMap", _shadowMap.ToTexture());
  program.Set("uShadowLift", _shadowMap.TexelSize() * kShadowLift);
}

// The outline is the mesh, swollen and flat, with the mesh itself drawn over it.
void MeshPass::DrawHull(const MeshBatch& batch, const Viewpoint& viewpoint) {
  // The ratio of the two projection scales makes the outline equally wide in both directions. Clip
  // space is 2 units high, hence the factor: on a screen 1000 pixels high the hull stands out by
  // up to 3.2 pixels.
  const float heightPerWidth = viewpoint.projection[0][0] / viewpoint.projection[1][1];
  Use(_hull, viewpoint);
  _hull.Set("uHullWidth", Vec2(heightPerWidth, 1) * (2 * kHullWidth));
  // This coverage writes no depth, so the swollen hull cannot hide the mesh drawn after it. It
  // also turns culling on, which is why culling is disabled only afterwards.
  SetCoverage(Coverage::Translucent);
  glDisable(GL_CULL_FACE);
  DrawBatch(_hull, _geometries, batch);
}

}  // namespace boltara

/*
 * Draws a frame from back to front: shadow map, clear, camera view, overlay canvases, then overlay
 * stages, while the draw calls of each step are added up. Canvases are uploaded once before any of
 * them is drawn. The mesh pass hears of the frame's end last, when no stage needs its geometry any
 * more.
 */
#include "engine/render/passes/frame_pass.h"

#include <algorithm>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/draw_stage.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"

namespace boltara {
namespace {

// What shows behind the UI while no scene has a camera.
constexpr Rgba kVoidColor = Rgba::Hex(0x231a5c);

void Clear(Rgba color) {
  // glClear obeys the depth mask, so with writing left off the old depth would stay.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool HasMeshes(const Frame& frame) {
  const auto hasMeshes = [](const StageContents& stage) { return !stage.meshes.Batches().empty(); };
  return hasMeshes(frame.world) || hasMeshes(frame.front) ||
         std::ranges::any_of(frame.overlays, hasMeshes);
}

}  // namespace

int FramePass::Draw(const Frame& frame) {
  // std::exchange yields false on the first call alone, so HasMeshes is asked only then. If that
  // frame has no meshes, _meshes stays empty and the second call makes it regardless.
  if (!_meshes && (std::exchange(_hasDrawn, true) || HasMeshes(frame))) _meshes.emplace();
  glViewport(0, 0, Screen::Width(), Screen::Height());
  _canvases.Upload(frame.canvases);
  int calls = _meshes ? _meshes->CastShadows(frame.world.meshes, frame.world.viewpoint) : 0;

  Clear(frame.camera ? frame.camera->backgroundColor : kVoidColor);
  if (frame.camera) calls += DrawCameraView(frame);
  calls += _canvases.DrawOverlays();
  for (const StageContents& overlay : frame.overlays) calls += DrawOverAll(overlay);
  if (_meshes) _meshes->EndFrame();
  return calls;
}

int FramePass::DrawCameraView(const Frame& frame) {
  const Mat4 viewProjection = frame.world.viewpoint.projection * frame.world.viewpoint.view;
  const auto drawCanvases = [&](int fromOrder, int toOrder) {
    return _canvases.Draw(*frame.camera, viewProjection, fromOrder, toOrder);
  };
  // The camera's canvases come in three bands of order, parted at 0 and kAboveFrontOrder: behind
  // the world, between the world and the front stage, and over both.
  int calls = drawCanvases(std::numeric_limits<int>::min(), 0);
  calls += DrawStage(frame.world, true);
  calls += drawCanvases(0, kAboveFrontOrder);
  calls += DrawOverAll(frame.front);
  calls += drawCanvases(kAboveFrontOrder, std::numeric_limits<int>::max());
  return calls;
}

int FramePass::DrawStage(const StageContents& stage, bool shadowed) {
  // Without the pass there is nothing to draw: it comes with the first meshes.
  const int calls = _meshes ? _meshes->Draw(stage.meshes, stage.viewpoint, shadowed) : 0;
  return calls + _particles.Draw(stage.particles, stage.viewpoint);
}

int FramePass::DrawOverAll(const StageContents& stage) {
  if (stage.IsEmpty()) return 0;
  glDepthMask(GL_TRUE);
  // Colour stays while depth and stencil go, so the stage covers whatever was drawn before it, yet
  // its own meshes still hide one another.
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  return DrawStage(stage, false);
}

}  // namespace boltara

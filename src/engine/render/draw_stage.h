#pragma once

namespace boltara {

// A frame is put together from the back to the front:
//
//   1. camera-space canvases of negative sort order (the background),
//   2. the World stage,
//   3. camera-space canvases of sort order 0 to kAboveFrontOrder - 1 (the boxes and the holes),
//   4. the Front stage,
//   5. camera-space canvases of sort order kAboveFrontOrder and more (the lid of a box),
//   6. overlay canvases,
//   7. the layer of each overlay camera.
//
// A later step covers an earlier one wherever they stand in space: depth counts only among the
// meshes of one stage. Only the World stage casts and takes shadows.
enum class DrawStage {
  World,
  // For what flies from the board to a canvas or works on one: screws, booster tools. Whatever has
  // a UI node among its ancestors is drawn here without being told.
  Front,
};

inline constexpr int kAboveFrontOrder = 100;

}  // namespace boltara

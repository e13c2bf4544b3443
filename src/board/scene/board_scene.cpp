/*
 * Assembles the board's nodes below the scene and registers their services. The rules, the
 * effects, the obstacle destroyer and the camera come first, then the canvases for backdrop, boxes
 * and counter. The camera has to exist before the first two canvases, which are tied to it, and
 * before the play zone, which hands its bounds to the GameCamera.
 */
#include "board/scene/board_scene.h"

#include "board/boxes/box_layout.h"
#include "board/camera/game_camera.h"
#include "board/camera/rotate_handle.h"
#include "board/camera/transparent_object_handle.h"
#include "board/mechanics/game_factory.h"
#include "board/obstacles/obstacle_destroyer.h"
#include "board/picking/game_vfx_manager.h"
#include "board/picking/pick_dovez_handle.h"
#include "board/progress/counter_layout.h"
#include "board/progress/level_bounders.h"
#include "board/progress/level_progress_handle.h"
#include "board/row/holes_temp.h"
#include "board/row/row_layout.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/slider.h"
#include "engine/render/camera.h"
#include "ui/helpers/canvas_bounder.h"
#include "ui/sort_order.h"
#include "ui/theme/pictures.h"
#include "ui/toolkit.h"

namespace boltara {
namespace {

constexpr Vec3 kCameraPosition{0, 4, -16.5f};
// Tilted 12 degrees down, the middle of the view passes about half a unit above the origin: 4 -
// 16.5 * tan(12°) is roughly 0.5.
constexpr float kCameraPitch = 12;
constexpr float kBackdropDistance = 40;
// The origin is about 17 units from the camera, so a model there lies behind the boxes at 12 and
// in front of the backdrop at 40.
constexpr float kBoxesDistance = 12;
constexpr float kDestroyerDepth = 18;

// Canvas units from the safe area's bottom, and for the counter from its top.
constexpr float kBoxRowHeight = kBoardBoosterBarHeight + 168;
// The rows build on one another: the boxes stand at 300 + 168 = 468 and this row at 468 + 236 =
// 704, so a change to the booster bar moves both.
constexpr float kTempRowHeight = kBoxRowHeight + 236;
constexpr float kCounterDepth = kBoardTopBarHeight + 40;

// The room that is left for the model.
Element PlayArea() {
  // No more, or the heads of the largest levels would come out under 55 px.
  constexpr float kSide = 16;
  // Keeps 220 + 84 = 304 units free at the top and 704 + 76 = 780 at the bottom, clear of the
  // counter and the row of holes.
  return Element("PlayArea")
      .StretchX(kSide, kSide)
      .StretchY(kCounterDepth + 84, kTempRowHeight + 76);
}

Node& AddCameraCanvas(Node& parent, std::string name, int sortOrder, Camera& camera,
                      float distance) {
  Node& node = AddCanvas(parent, std::move(name), sortOrder);
  node.Get<Canvas>()->SetCamera(camera, distance);
  return node;
}

Camera& BuildCamera(Node& node) {
  node.SetLocalPosition(kCameraPosition);
  node.SetLocalRotation(AngleAxis(kCameraPitch, kRight));
  // GameCamera and Camera share one node; BuildBoardScene relies on this when it gets the
  // GameCamera back from the Camera it is given.
  Services::Set<IGameCamera>(node.Add<GameCamera>());
  return node.Add<Camera>();
}

Element DragSurface() {
  // Nothing of it is visible, but it fills its parent and takes touches for the DragHandle on the
  // same node.
  return SolidColor(palette::kClear)
      .Name("DragSurface")
      .Stretch()
      .BlockTouches()
      .Do([](Node& node) { Services::Set<IDragHandle>(node.Add<DragHandle>()); });
}

Element LightAndShadow() {
  // Has the same margins as the play zone, so the light stays behind the room left for the model.
  return PlayArea().Add(
      Plate("ui/glow").Size(1500).Tint(Rgba::Hex(0xe4e8ff, 0.62f)),
      Plate("ui/glow").Size(940, 170).At({0.5f, 0.1f}).Tint(Rgba::Hex(0x3c3ca8, 0.42f)));
}

Element PlayZone(GameCamera& camera) {
  // The camera is captured by reference and gets its playZone only when this step runs, so it must
  // still exist then.
  return PlayArea().Name("PlayZone").Do([&camera](Node& node) {
    camera.playZone = node.Add<CanvasBounder>();
    camera.playZone->BuildMarkers();
  });
}

// The knob is drawn as large as a button and the slider takes touches as far across as one, so
// that a thumb can hold it.
constexpr float kZoomKnobSide = 96;
constexpr Vec2 kZoomSliderSize{120, 300};

Element ZoomSlider() {
  return Widget<Slider>("ZoomSlider", [](Slider& slider) {
    slider.axis = kAxisY;
    Services::Set<IZoomHandle>(slider.GetNode().Add<ZoomHandle>());
    return SolidColor(palette::kClear)
        .Size(kZoomSliderSize.x, kZoomSliderSize.y)
        .BlockTouches()
        .Add(Plate("board/zoom_track").Width(28).StretchY(-14, -14),
             Element("Handle")
                 .Bind(slider.handle)
                 .Add(Picture("board/zoom_knob", {.width = kZoomKnobSide})));
  });
}

// The row's intro fades both in.
Element RowAndSlider() {
  return Overlay(ZoomSlider().At(anchor::kBottomLeft, {66, kTempRowHeight + 110}),
                 TemporaryRow().At(anchor::kBottom, {0, kTempRowHeight}))
      .Do([](Node& node) {
        // The row is looked up among the children, so it must already be below this node. The
        // group sits on their common parent, which is why one fade covers the slider as well.
        node.GetInChildren<HolesTemp>(Inactive::Include)->canvasGroup = node.Add<CanvasGroup>();
      });
}

void BuildRules(Node& node) {
  Services::Set<ILevelProgress>(node.Add<LevelProgressHandle>());
  Services::Set<IGameFactory>(node.Add<GameFactory>());
  Services::Set<IRotateService>(node.Add<RotateHandle>());
  // Registered under its own type, while the services above go by an interface.
  Services::Set(node.Add<PickDovezHandle>());
  node.Add<TransparentObjectHandle>();
  node.Add<LevelBounderHandle>();
}

}  // namespace

void BuildBoardScene(Node& scene) {
  Node& board = scene.AddChild("Board");
  BuildRules(board.AddChild("Rules"));
  Services::Set<IGameVfxService>(BuildGameVfx(board.AddChild("Vfx")));

  Node& destroyer = board.AddChild("ObstacleDestroyer");
  destroyer.SetLocalPosition(-kUp * kDestroyerDepth);
  destroyer.Add<ObstacleDestroyer>();

  Camera& camera = BuildCamera(board.AddChild("Camera"));
  Node& backdrop =
      AddCameraCanvas(board, "Backdrop", sort_order::kBackground, camera, kBackdropDistance);
  // The names Board, Backdrop and Background make up kBoardBackgroundPath in the header, so they
  // must change together. Mounted without SafeRoot, the picture also fills the screen outside the
  // safe area.
  Mount(backdrop, Plate("board/background").Name("Background").Stretch());
  // Only the light keeps to the safe area; the drag surface covers the whole canvas, so a drag can
  // start at the very edge.
  Mount(backdrop, Overlay(SafeRoot(LightAndShadow()), DragSurface()));

  Mount(AddCameraCanvas(board, "Boxes", sort_order::kBoard, camera, kBoxesDistance),
        SafeRoot(PlayZone(*camera.GetNode().Get<GameCamera>()), RowAndSlider(),
                 HoldingBox().At(anchor::kBottomRight, {-112, kTempRowHeight + 8}),
                 BoxRow().At(anchor::kBottom, {0, kBoxRowHeight})));

  // This canvas is given no camera, so the distances used for the other two do not apply to it.
  Mount(AddCanvas(board, "Counter", sort_order::kBoard), DovezCounter(kCounterDepth));
}

}  // namespace boltara

/*
 * Draws small scenes and reads single pixels back to check colours, shadows, the order of drawing
 * and the number of draw calls. Two tests leave the picture aside and look into the list of meshes
 * and the occlusion map that work on it. The camera stands at z = -16 and looks along +z, so a
 * smaller z is nearer. Colours are compared with a tolerance, and Seen() steps the engine before
 * it takes the picture, so changes made just before it count.
 */
#include "engine/render/renderer.h"

#include <map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/geometry/solids.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/occlusion_map.h"
#include "engine/render/screen.h"
#include "engine/render/ui_particles.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/screenshot.h"
#include "support/temp_folder.h"

namespace boltara {
namespace {

constexpr Rgba kRed = Rgba::Hex(0xee2a38);
constexpr Rgba kGreen = Rgba::Hex(0x35c94a);
constexpr Rgba kBlue = Rgba::Hex(0x2468f2);
constexpr Rgba kYellow = Rgba::Hex(0xffdf2b);

testing::AssertionResult Near(Rgba a, Rgba b) {
  constexpr float kTolerance = 0.05f;
  // Alpha is not compared. The failure text prints the first colour, so the one that was seen
  // belongs there.
  if (glm::length(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)) < kTolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "saw " << a.r << ", " << a.g << ", " << a.b;
}

class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    Screen::Resize(108, 234);
    camera.GetNode().SetPosition({0, 0, -16});
  }

  MeshRenderer& Add(MeshPtr mesh, Vec3 position, Rgba color,
                    Material material = Material::Matte()) {
    Node& node = root.AddChild();
    node.SetPosition(position);
    return node.Add<MeshRenderer>(std::move(mesh), std::move(material), color);
  }

  // A canvas of one colour all over; an overlay unless it is put before the camera.
  Canvas& Cover(int sortOrder, Rgba color, bool beforeCamera) {
    Canvas& canvas = root.AddChild().Add<Canvas>(sortOrder);
    // A distance of 10 from the camera puts the canvas at z = -6.
    if (beforeCamera) canvas.SetCamera(camera, 10);
    Node& image = canvas.GetNode().AddChild();
    image.UiRect().Stretch();
    image.Add<Image>().color = color;
    return canvas;
  }

  Rgba Seen(Vec3 worldPoint = Vec3(0)) {
    // The step must come first: it lets the engine take in what the test changed, and DrawCalls()
    // is read after it.
    Step();
    return TakeScreenshot().At(camera.WorldToScreenPoint(worldPoint));
  }

  Node& root = Scenes::KeepAlive();
  Camera& camera = root.AddChild().Add<Camera>();
  const MeshPtr cube = solids::Box(Vec3(1)).ShareMesh();
};

TEST_F(RendererTest, ALitFaceKeepsItsColourAndAShadowDarkensIt) {
  Add(solids::Box({4, 8, 0.2f}).ShareMesh(), {0, 0, 0}, kGreen);
  // On the wall's front face, 0.4 under the lower edge of the cube that is added next, so the cube
  // does not cover it but its shadow falls there.
  const Vec3 belowCube(0.4f, -0.9f, -0.1f);
  EXPECT_TRUE(Near(Seen(belowCube), kGreen));

  MeshRenderer& caster = Add(cube, {0, 0, -0.6f}, kRed);
  EXPECT_LT(Seen(belowCube).g, kGreen.g * 0.9f);
  caster.material = Material::SeeThrough();
  // A see-through cube casts no shadow, so the wall has its plain colour again.
  EXPECT_TRUE(Near(Seen(belowCube), kGreen));
  EXPECT_TRUE(Near(Seen(), Lerp(kGreen, kRed, caster.material.color.a)));
}

TEST_F(RendererTest, EachStepOfAFrameCoversThoseBefore) {
  // Each addition below must cover the one before it by its place in the frame, not by its
  // distance. The cube at z = -8, for one, is nearer than the yellow canvas at z = -6 and is still
  // covered by it.
  Cover(-1, kBlue, true);
  EXPECT_TRUE(Near(Seen(), kBlue));
  Add(cube, {0, 0, -8}, kGreen);
  EXPECT_TRUE(Near(Seen(), kGreen));
  Canvas& boxes = Cover(0, kYellow, true);
  EXPECT_TRUE(Near(Seen(), kYellow));

  // Farther away than the green cube, and than the canvas.
  MeshRenderer& screw = Add(cube, {0, 0, 0}, kRed);
  screw.GetNode().SetParent(boxes.GetNode());
  EXPECT_TRUE(Near(Seen(), kRed));

  // The first child is the image that Cover() made; the screw joined the canvas after it.
  Node& lid = *boxes.GetNode().Children().front();
  lid.Add<Canvas>(kAboveFrontOrder).overrideSorting = true;
  EXPECT_TRUE(Near(Seen(), kYellow));
  // The lowest sort order of the test, yet an overlay canvas comes after everything that is put
  // before the camera.
  Cover(-50, kBlue, false);
  EXPECT_TRUE(Near(Seen(), kBlue));

  camera.GetNode().AddChild().Add<Camera>().overlayLayer = 9;
  // The overlay camera draws its own layer alone, so nothing changes until the screw moves to
  // layer 9.
  EXPECT_TRUE(Near(Seen(), kBlue));
  screw.GetNode().SetLayer(9);
  EXPECT_TRUE(Near(Seen(), kRed));
}

TEST_F(RendererTest, NothingIsDrawnUnderAnOpaqueOverlay) {
  Cover(-1, kGreen, true);
  // Unlit, so that the blend below can be worked out from the plain red.
  Add(cube, {0, 0, 0}, kRed, Material::Unlit());
  Node& sheet = *Cover(0, kBlue, false).GetNode().Children().front();
  EXPECT_TRUE(Near(Seen(), kBlue));
  // The one call is for the sheet; the canvas and the cube under it are skipped.
  EXPECT_EQ(TestRenderer().DrawCalls(), 1);

  sheet.Get<Image>()->CrossFadeAlpha(0.5f, 0);
  // At half alpha the cube shows through, so the scene beneath has to be drawn again.
  EXPECT_TRUE(Near(Seen(), Lerp(kRed, kBlue, 0.5f)));
  sheet.Get<Image>()->CrossFadeAlpha(1, 0);
  // Opaque once more but moved aside, so it no longer covers the screen and must not stop the
  // drawing.
  sheet.UiRect().SetAnchoredPosition({700, 0});
  EXPECT_TRUE(Near(Seen(), kRed));
}

TEST_F(RendererTest, HundredsOfObjectsTakeAFewCallsAndStillMoveApart) {
  std::vector<MeshRenderer*> parts;
  for (int i = 0; i < 150; ++i) {
    // Each part has a mesh of its own, from 1 to 1.149 wide, whereas the screws and decals share
    // one. So both many meshes and many repeats have to fit into few calls.
    parts.push_back(&Add(solids::Box(Vec3(1 + i * 0.001f)).ShareMesh(), {50, 0, 0}, kBlue));
  }
  std::vector<MeshRenderer*> screws;
  for (int i = 0; i < 300; ++i) {
    screws.push_back(&Add(cube, {50, 0, 0}, kBlue, Material::Glossy()));
    Add(cube, {50, 0, 0}, kBlue, Material::Decal());
  }
  // From the 750 objects beside the view, one part and one screw are brought into it. They show
  // whether each object keeps its own place and colour when many are drawn together.
  parts[77]->GetNode().SetPosition({0, 2, 0});
  parts[77]->color = kGreen;
  screws[211]->GetNode().SetPosition({0, -2, 0});
  screws[211]->color = kRed;

  for (const int removed : {3, 140}) {
    // The checks come before the removal, so the second round runs without part 3 and screw 3,
    // which were added ahead of the two that are in view.
    EXPECT_TRUE(Near(Seen({0, 2, 0}), kGreen));
    EXPECT_TRUE(Near(Seen({0, -1.8f, -0.5f}), kRed));
    EXPECT_TRUE(Near(Seen(), camera.backgroundColor));
    EXPECT_LE(TestRenderer().DrawCalls(), 6);
    parts[removed]->GetNode().Destroy();
    screws[removed]->GetNode().SetActive(false);
  }
}

TEST_F(RendererTest, OnlyWhatAModelHidesWhollyIsLeftOut) {
  const MeshPtr wall = solids::Box({3, 3, 0.2f}).ShareMesh();
  const MeshPtr ball = solids::Sphere(0.2f).ShareMesh();
  const auto at = [](Vec3 position) { return Compose(position, Quat()); };
  const struct {
    const char* name;
    Vec3 position;
    bool hidden;
  } cases[] = {{"behind", {-1.5f, 0, 2}, true},
               {"before", {-1.5f, 0, -2}, false},
               {"stuck through", {-1.5f, 0, 0.05f}, false},
               {"over the edge", {-1.5f, 1.55f, 2}, false},
               {"behind a slit", {0, 0, 2}, false},
               {"behind glass", {0, -4, 2}, false},
               {"behind the camera", {0, 0, -20}, false}};
  const Viewpoint viewpoint = camera.GetViewpoint();
  for (const auto& [name, position, hidden] : cases) {
    MeshList list;
    list.Begin(viewpoint.view);
    // The walls are 3 wide and their centres 3.02 apart, which leaves a slit of 0.02 around x = 0.
    for (const float x : {-1.51f, 1.51f}) list.Add(wall, Material::Matte(), {}, at({x, 0, 0}));
    list.Add(wall, Material::SeeThrough(), {}, at({0, -4, 0}));
    list.Add(ball, Material::Glossy(), {}, at(position));
    list.End();
    OcclusionMap map;
    // The list must be ended before the map is drawn from it, and the map drawn before it can tell
    // what to drop.
    map.Draw(list, viewpoint.projection);
    list.DropHidden(map);
    // The ball is found by its kind of shadow, which the walls do not share. A hidden ball leaves
    // its batch in the list with no instances.
    const auto balls = std::ranges::find(list.Batches(), Shadow::Contact, &MeshBatch::shadow);
    EXPECT_EQ(balls->instances, hidden ? 0 : 1) << name;
  }
}

// Objects of one kind of surface and one mesh go together in the order they came, the
// translucent by their distance, whatever order they are added in.
TEST(MeshListTest, SortsObjectsByKindMeshAndDistance) {
  const std::array meshes = {solids::Box(Vec3(1)).ShareMesh(), solids::Sphere(0.5f).ShareMesh(),
                             solids::Box(Vec3(2)).ShareMesh()};
  const std::array materials = {Material::Matte(), Material::Translucent(), Material::Glossy(),
                                Material::Decal(), Material::Outline()};
  constexpr int kObjects = 90;
  // The default comparison goes through the members from top to bottom, so their order here is the
  // expected order of sorting.
  struct Added {
    Coverage coverage;
    Shadow shadow;
    float depth;
    const Mesh* mesh;
    int id;
    auto operator<=>(const Added&) const = default;
  };
  std::vector<Added> added;
  MeshList list;
  list.Begin(Mat4(1));
  for (int id = 0; id < kObjects; ++id) {
    // 3 meshes and 5 materials make 15 pairs, so each pair comes up 6 times among the 90 objects.
    const MeshPtr& mesh = meshes[(id * 7) % meshes.size()];
    const Material& material = materials[(id * 3) % materials.size()];
    // A distance of its own, far apart from any other.
    const float z = -static_cast<float>((id * 37) % 97);
    // The object is known again by its place along x.
    list.Add(mesh, material, {}, Compose({static_cast<float>(id), 0, z}, Quat()));
    const bool isBlended = material.coverage == Coverage::Translucent;
    // Objects that are not blended all get depth 0, so for them the mesh and then the id decide.
    added.push_back({material.coverage, material.shadow, isBlended ? -z : 0, mesh.get(), id});
  }
  list.End();
  std::ranges::sort(added);

  ASSERT_EQ(list.Objects().size(), added.size());
  std::map<int, const Mesh*> meshOf;
  for (const Added& object : added) meshOf[object.id] = object.mesh;
  std::map<int, int> placeOf;
  const MeshBatch* previous = nullptr;
  for (const MeshBatch& batch : list.Batches()) {
    if (previous) EXPECT_LE(previous->coverage, batch.coverage);
    previous = &batch;
    for (int i = 0; i < batch.ObjectCount(); ++i) {
      const int place = batch.firstObject + i;
      // The view is the identity, so the last number of the first row is the x that the object was
      // given, exactly its id.
      const int id = static_cast<int>(list.Objects()[place].modelViewRows[0].w);
      placeOf[id] = place;
      EXPECT_EQ(&batch.MeshOf(i), meshOf[id]) << id;
    }
  }
  // Each id was found in some batch, so no object was lost or took another's place.
  ASSERT_EQ(placeOf.size(), added.size());
  // Repeats of a mesh may be drawn by a call of their own, but keep their order in it.
  for (std::size_t i = 1; i < added.size(); ++i) {
    const Added &before = added[i - 1], &after = added[i];
    // Meshes are compared by address, which says nothing about the order of two different ones.
    // Neighbours are therefore checked just where they share a mesh or are sorted by distance.
    const bool keepOrder = before.coverage == after.coverage && before.shadow == after.shadow &&
                           (before.mesh == after.mesh || before.coverage == Coverage::Translucent);
    if (keepOrder) EXPECT_LT(placeOf[before.id], placeOf[after.id]) << before.id << " " << after.id;
  }
}

TEST_F(RendererTest, ParticlesShowInTheWorldAndOnACanvas) {
  root.AddChild().Add<ParticleSystem>(ParticleSettings{.size = 3, .startColor = kRed}).Emit(1);
  EXPECT_TRUE(Near(Seen(), kRed));

  Node& sparks = Cover(0, kBlue, false).GetNode().AddChild();
  // Called for its effect: the node needs its rectangle before the particles are added.
  sparks.UiRect();
  AddUiParticles(sparks, {.size = 400, .startColor = kYellow}).Emit(1);
  EXPECT_TRUE(Near(Seen(), kYellow));
}

TEST_F(RendererTest, ScreenshotsFollowTheScreenAndReportABadPath) {
  EXPECT_EQ(TakeScreenshot().height, 234);
  Screen::Resize(50, 70);
  const Screenshot shot = TakeScreenshot();
  // The last pixel of a picture of 50 by 70, which shows that the new size is in use without a
  // step in between.
  EXPECT_TRUE(Near(shot.At({49, 69}), camera.backgroundColor));

  const TempFolder folder;
  EXPECT_NO_THROW(shot.SavePng(folder.PathOf("shot.png")));
  EXPECT_THROW(shot.SavePng(folder.PathOf("missing/shot.png")), std::runtime_error);
}

}  // namespace
}  // namespace boltara

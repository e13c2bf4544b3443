/*
 * Plays each gallery scene as a test of its own: reach it, let it run for its seconds, then check
 * it. Two more tests use the same list and tie a scene to a popup by comparing its sign with the
 * popup's type name. One finds popup templates that no scene shows; the other adds up what the
 * atlas uploads in each frame while a popup comes in.
 */
#include "engine/canvas/atlas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/global.h"
#include "engine/scene/scenes.h"
#include "flows/game_test.h"
#include "gallery/gallery_scenes.h"
#include "ui/popups/popups.h"

namespace boltara {

// Also names the tests, through PrintToStringParamName, so a scene's name must be unique and hold
// only letters, digits and underscores.
void PrintTo(const GalleryScene& scene, std::ostream* out) { *out << scene.name; }

namespace {

class GalleryTest : public GameTest, public testing::WithParamInterface<GalleryScene> {};

TEST_P(GalleryTest, IsReached) {
  GetParam().Reach(*this);
  Wait(GetParam().seconds);
  GetParam().Check(*this);
}

INSTANTIATE_TEST_SUITE_P(Scene, GalleryTest, testing::ValuesIn(GalleryScenes()),
                         testing::PrintToStringParamName());

TEST_F(GameTest, EveryDeclaredPopupIsInTheGallery) {
  Boot();
  const std::vector<NodeBuilder> templates = UiTemplates::FindAll(IPopupContainer::ResourcePath);
  ASSERT_FALSE(templates.empty());
  for (const NodeBuilder& build : templates) {
    Node& node = Scenes::KeepAlive().AddChild("Popup");
    node.SetActive(false);
    build(node);
    const Popup& popup = *node.Get<Popup>();
    // Given a reference, typeid yields the popup's own class and not Popup.
    const std::string type = TypeName(typeid(popup));
    EXPECT_GT(std::ranges::count(GalleryScenes(), type, &GalleryScene::sign), 0) << type;
  }
}

// A popup is first seen with its pictures made: the frames in which it comes in rasterise nothing,
// though it opens for the first time. Each frame gathers its picture, as a window's would.
class PicturesAheadTest : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(PicturesAheadTest, APopupIsFirstSeenWithItsPicturesMade) {
  const GalleryScene& scene = *std::ranges::find(GalleryScenes(), GetParam(), &GalleryScene::name);
  // The pixels rasterised in each frame in which the popup was seen.
  std::vector<std::size_t> seen;
  const Object watch;
  // Subscribed before Reach, which starts the game and with it the driver that the inner
  // subscription needs.
  onStarted.Subscribe(watch, [&] {
    driver->onStepped.Subscribe(watch, [&] {
      driver->GetRenderer().Prepare();
      std::size_t pixels = 0;
      // Taken in each step, even with no popup up, so that earlier uploads are not charged to the
      // first frame seen.
      for (const auto& upload : Global<Atlas>().TakeUploads())
        pixels += upload.pixmap.pixels.size();
      // A popup on the stack whose alpha is still 0 does not count as seen.
      const auto isSeen = [&](const Popup* popup) {
        return TypeName(typeid(*popup)) == scene.sign &&
               popup->GetNode().Get<CanvasGroup>()->alpha > 0;
      };
      const IPopupContainer* stack = IPopupContainer::TryGet();
      if (stack && std::ranges::any_of(stack->ActivePopups(), isSeen)) seen.push_back(pixels);
    });
  });
  scene.Reach(*this);
  Wait(scene.seconds);
  scene.Check(*this);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0], 0u);
  EXPECT_EQ(seen[1], 0u);
  EXPECT_EQ(seen[2], 0u);
}

INSTANTIATE_TEST_SUITE_P(Popup, PicturesAheadTest,
                         testing::Values("shop_top", "magic_cauldron_puzzle", "settings"));

}  // namespace
}  // namespace boltara

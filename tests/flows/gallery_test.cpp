#include "engine/scene/scenes.h"
#include "flows/game_test.h"
#include "gallery/gallery_scenes.h"
#include "ui/popups/popups.h"

namespace boltara {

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
    const std::string type = TypeName(typeid(popup));
    EXPECT_GT(std::ranges::count(GalleryScenes(), type, &GalleryScene::sign), 0) << type;
  }
}

}  // namespace
}  // namespace boltara

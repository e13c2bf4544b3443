#pragma once

#include "board/boxes/box.h"
#include "board/boxes/hole.h"
#include "board/config/boltara_database.h"
#include "board/contracts/box_services.h"
#include "board/contracts/view_services.h"
#include "board/dovez/dovez.h"
#include "board/dovez/dovez_template.h"
#include "board/install.h"
#include "board/level/level.h"
#include "board/level/level_loader.h"
#include "board/level_file/level_file.h"
#include "board/obstacles/object_part.h"
#include "board/scene/board_scene.h"
#include "contracts/level_progress.h"
#include "engine/geometry/solids.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/ui_test.h"

namespace boltara {

// The board's scene without a game controller, and levels to play on it by touch:
//
//   Play(Wall(6), {Red, Red, Red, Blue, Blue, Blue});
//   TapScrew(0);
//   Settle();
class BoardTest : public UiTest {
 protected:
  using Colors = std::vector<eColorType>;
  static constexpr const char* kScene = "BoardTest";

  // To put more into the scene, call Scenes::Add(kScene, ...) before the first level.
  BoardTest() {
    Board::Install();
    Scenes::Add(kScene, BuildBoardScene);
  }

  // A model part that never swings.
  static Node& AddPart(Level& level, Vec3 position, Vec3 size) {
    Node& part = level.ObstacleContainer().AddChild("Part");
    part.SetLocalPosition(position);
    part.Add<MeshRenderer>(solids::Box(size).ShareMesh(), Material::Matte(), Rgba::Hex(0xecdca8));
    part.Add<BoxCollider>(size);
    part.Add<ObjectPart>().SetParkinson(true);
    return part;
  }

  // In the part's space; the default faces the camera.
  static Dovez& AddScrew(Node& part, Vec3 position, Vec3 normal = -kForward) {
    return CreateDovez(part, position, FromToRotation(kUp, normal));
  }

  // A level of one slab, whose screws are all free and in sight.
  static NodeBuilder Wall(int screws) {
    return [screws](Node& node) {
      constexpr int kColumns = 6;
      Node& wall = AddPart(BuildEmptyLevel(node), Vec3(0), {4.4f, 4.4f, 0.6f});
      for (int i = 0; i < screws; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        AddScrew(wall, {column * 0.7f - 1.75f, 1.75f - row * 0.7f, -0.3f});
      }
    };
  }

  // Builds a level in a fresh scene. Colours, if given, replace those that the screws were dealt.
  void Build(const NodeBuilder& levelTemplate, const Colors& colors = {}) {
    Finish(Scenes::Unload(kScene));
    level = Instantiate(Scenes::Load(kScene), "Level", levelTemplate).Get<Level>();
    Finish(level->InitLevel());
    for (size_t i = 0; i < colors.size(); ++i) level->Screws().at(i)->SetColor(colors[i]);
  }

  // The same for a level of the assets.
  void BuildFile(const std::string& id) {
    Finish(Scenes::Unload(kScene));
    level = InstantiateLevel(Scenes::Load(kScene), LoadLevelFile(id));
    Finish(level->InitLevel());
  }

  // Fills the slots and starts play, skipping the intros.
  void Start(int levelNumber = -1) {
    Boxes().SetLevel(*level, levelNumber);
    Finish(Boxes().StartCreateBox());
    for (IGameIntro* piece : Scenes::FindAll<IGameIntro>()) piece->ForceIntro();
    level->StartGame();
    IRotateService::Service().SetAutoRotate(false);
    Step();
  }

  void Play(const NodeBuilder& levelTemplate, const Colors& colors = {}) {
    Build(levelTemplate, colors);
    Start();
  }

  // Steps until the task is over; its error, if any, is logged.
  void Finish(const Task<>& task) {
    EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
  }

  // Steps until no screw flies and no box comes or goes.
  void Settle() {
    EXPECT_TRUE(StepUntil([] { return !IsMoving(); }, 60));
  }
  static bool IsMoving() {
    return TempRow().IsDovezMovingInside() || Boxes().IsDovezMovingInside() ||
           Boxes().IsCreatingBox() || Boxes().IsBoxAnimating();
  }

  static Vec2 ScreenPointOf(const Dovez& screw) {
    return Camera::Main()->WorldToScreenPoint(screw.HeadPoint());
  }
  void TapScrew(const Dovez& screw) { TapAt(ScreenPointOf(screw)); }
  void TapScrew(int index) { TapScrew(Screw(index)); }

  // In the level's order.
  Dovez& Screw(int index) const { return *level->Screws().at(index); }
  static IBoxCreatorService& Boxes() { return IBoxCreatorService::Service(); }
  static IHolesTempService& TempRow() { return IHolesTempService::Service(); }
  static ILevelProgress& Progress() { return Services::Get<ILevelProgress>(); }

  static Colors BoxColors() {
    Colors colors;
    for (const Ref<Box>& box : Boxes().GetActiveBoxes()) colors.push_back(box->Color());
    return colors;
  }

  // The first screw on the board for which there is, or is not, room in a box. Null for none.
  Dovez* IdleScrew(bool withBox) const {
    for (const Ref<Dovez>& screw : level->Screws()) {
      if (screw && screw->State() == DovezState::Idle && screw->CanMoveBox() == withBox) {
        return screw.Get();
      }
    }
    return nullptr;
  }

  Ref<Level> level;
};

// For levels with too few screws to be dealt several colours.
class OneColorBoardTest : public BoardTest {
 protected:
  OneColorBoardTest() {
    Services::Get<BoltaraDatabase>().defaultColorDistributionConfig.colorDistributions.resize(1);
  }
};

}  // namespace boltara

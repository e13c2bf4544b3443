/*
 * Builds levels on the real board inside the engine and captures them as pictures. Put must come
 * first, since Remove, Shoot and Icon use its level without a check; it also gathers the points
 * and radius that frame the shots. Shoot and Icon each set the turn, caption, background and
 * camera anew, so they can follow one another in any order, while what Remove hides stays hidden
 * until the next Put.
 */
#include "level_tool/studio.h"

#include "board/dovez/dovez.h"
#include "board/install.h"
#include "board/level/level.h"
#include "board/level/level_loader.h"
#include "board/mechanics/game_factory.h"
#include "board/obstacles/obstacle.h"
#include "engine/canvas/canvas.h"
#include "engine/core/engine.h"
#include "engine/core/rng.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"

namespace boltara {
namespace {

// Where the game's camera stands.
constexpr float kCameraPitch = 12, kCameraDistance = 17;
constexpr Rgba kBackground = Rgba::Hex(0x8fa3f8);
constexpr size_t kChannels = 4;

Quat CameraRotation() { return AngleAxis(kCameraPitch, kRight); }

// The same picture on black and on white tells how much of each pixel is covered.
Screenshot Matte(Screenshot onBlack, const Screenshot& onWhite) {
  // White adds 255 - alpha to what black shows, so one channel is enough to find alpha. Green 100
  // on black and 227 on white gives alpha 128, and the colour, no longer darkened by black,
  // becomes 100 * 255 / 128 = 199.
  for (size_t i = 0; i < onBlack.rgba.size(); i += kChannels) {
    const int alpha = std::clamp(255 - (onWhite.rgba[i + 1] - onBlack.rgba[i + 1]), 0, 255);
    for (size_t c = i; c < i + 3; ++c) {
      onBlack.rgba[c] = alpha == 0 ? 0 : std::min(255, onBlack.rgba[c] * 255 / alpha);
    }
    onBlack.rgba[i + 3] = alpha;
  }
  return onBlack;
}

}  // namespace

Studio::Studio(Engine& engine, int size) : _engine(engine) {
  Board::Install();
  Services::Set<IGameFactory>(Scenes::KeepAlive().AddChild("Factory").Add<GameFactory>());
  Screen::Resize(size, size);
  _camera = Scenes::KeepAlive().AddChild("Camera").Add<Camera>();
  _camera->GetNode().SetRotation(CameraRotation());

  Node& canvas = Scenes::KeepAlive().AddChild("Canvas");
  canvas.Add<Canvas>();
  Node& caption = canvas.AddChild("Caption");
  caption.UiRect().Stretch();
  _caption = caption.Add<Text>(
      "", TextFormat{.size = 110, .align = TextAlign::Left, .verticalAlign = VerticalAlign::Top},
      TextMaterial{.outlineWidth = 0.1f});
}

void Studio::Put(const LevelFile& level) {
  if (_level) _level->GetNode().Destroy();
  _engine.Step();
  _view = level.view;
  _points.clear();
  // The farthest point from the origin sets the radius, which no turn changes, so all of a level's
  // Shoot pictures have one scale.
  _radius = 0;
  for (const LevelFile::Body& body : level.bodies) {
    for (const Vec3& point : body.solid.mesh.positions) {
      _points.push_back(_view * (body.position + point));
      _radius = std::max(_radius, glm::length(_points.back()));
    }
  }

  // The same bright colours each time, so that an icon changes only with its level.
  SharedRng().Seed(1);
  LevelFile posed = level;
  posed.tutorialScrew.reset();
  posed.ignoreColors = {eColorType::Black, eColorType::Brown, eColorType::White};
  _level = InstantiateLevel(Scenes::KeepAlive(), posed);
  const TaskHandle build = _level->Run(_level->InitLevel());
  while (build.IsRunning()) _engine.Step();
}

void Studio::Remove(const std::vector<bool>& bodies) {
  const std::vector<Node*> nodes = _level->ObstacleContainerList();
  // The flags go by body index and must not outnumber the board's containers.
  for (size_t body = 0; body < bodies.size(); ++body) {
    if (!bodies[body]) continue;
    for (const Ref<Dovez>& screw : nodes[body]->Get<Obstacle>()->LinkedScrews()) {
      screw->GetNode().SetActive(false);
    }
    nodes[body]->SetActive(false);
  }
}

void Studio::Aim(Vec3 center, float radius) {
  _camera->GetNode().SetPosition(CameraRotation() * (center - kForward * kCameraDistance));
  // Half the angle spans the radius at the camera's distance: 3 in all at 17 is about 10 degrees,
  // so 20 for the whole. The head height leaves room for screws, which are not among the points.
  _camera->SetFieldOfView(2 *
                          glm::degrees(std::atan((radius + kScrewHeadHeight) / kCameraDistance)));
}

Screenshot Studio::Shoot(Quat turn, const std::string& caption) {
  // The built model already has the starting view in it, so that is undone before the turn.
  _level->Root().SetLocalRotation(turn * glm::inverse(_view));
  _caption->SetPlainText(caption);
  _camera->backgroundColor = kBackground;
  Aim({}, _radius);
  return _renderer.Capture();
}

Screenshot Studio::Icon() {
  Bounds seen{};
  for (const Vec3& point : _points) {
    const Vec3 ahead = glm::inverse(CameraRotation()) * point;
    // Perspective at the depth of the origin: a point 3 farther off shrinks by 17 / 20 = 0.85.
    seen.Enclose(Vec3(Vec2(ahead) * (kCameraDistance / (kCameraDistance + ahead.z)), 0));
  }
  Aim(seen.Center(), std::max(seen.Extents().x, seen.Extents().y));
  _level->Root().SetLocalRotation(Quat());
  _caption->SetPlainText({});
  _camera->backgroundColor = Rgba::Hex(0x000000);
  Screenshot onBlack = _renderer.Capture();
  // Nothing but the background may change between the two captures, or Matte would take the
  // difference for transparency.
  _camera->backgroundColor = Rgba::Hex(0xffffff);
  return Matte(std::move(onBlack), _renderer.Capture());
}

Screenshot Tiled(const std::vector<Screenshot>& tiles, int columns) {
  const int count = static_cast<int>(tiles.size()), size = tiles.at(0).width;
  columns = std::min(columns, count);
  // Rounds up: 7 tiles in 3 columns need 3 rows. There must be a tile, as at(0) throws without
  // one, and at least one column.
  const int rows = (count + columns - 1) / columns;
  Screenshot sheet{columns * size, rows * size};
  sheet.rgba.resize(kChannels * sheet.width * sheet.height);
  for (int i = 0; i < count; ++i) {
    // Pixel rows run from the bottom up, so the first row of tiles gets the highest offset.
    const int left = i % columns * size, bottom = (rows - 1 - i / columns) * size;
    for (int y = 0; y < size; ++y) {
      std::copy_n(&tiles[i].rgba[kChannels * y * size], kChannels * size,
                  &sheet.rgba[kChannels * ((bottom + y) * sheet.width + left)]);
    }
  }
  return sheet;
}

}  // namespace boltara

#include "level_tool/studio.h"

#include "board/skins/dovez_meshes.h"
#include "engine/canvas/canvas.h"
#include "engine/core/rng.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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

Studio::Studio(int size) {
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
  if (_model) {
    _model->SetActive(false);
    _model->Destroy();
  }
  _view = level.view;
  _points.clear();
  _radius = 0;
  for (const LevelFile::Body& body : level.bodies) {
    for (const Vec3& point : body.solid.mesh.positions) {
      _points.push_back(_view * (body.position + point));
      _radius = std::max(_radius, glm::length(_points.back()));
    }
  }

  _model = Scenes::KeepAlive().AddChild("Model");
  _nodesOfBody.clear();
  SharedRng().Seed(1);
  for (const LevelFile::Body& body : level.bodies) {
    Node& node = _model->AddChild(body.name);
    node.SetLocalPosition(body.position);
    node.Add<MeshRenderer>(body.solid.ShareMesh());
    if (body.kind == LevelFile::BodyKind::Cube) node.SetLocalScale(kCubeShrink);
    if (body.kind == LevelFile::BodyKind::Plank)
      node.Get<MeshRenderer>()->color = Rgba::Hex(SharedRng().Value() < 0.5f ? 0xF6B1AB : 0xB8DEAF);
    _nodesOfBody.push_back({node});
  }
  constexpr std::uint32_t kColors[] = {0xee2a38, 0x2468f2, 0xffdf2b, 0x35c94a, 0xe02fd2, 0xff8a14};
  const DovezLength length = level.isCubeBuild ? DovezLength::Long : DovezLength::Short;
  const MeshPtr plain = MakeDovezMesh(EDovezShape::None, length);
  const MeshPtr star = MakeDovezMesh(EDovezShape::Star, length);
  for (const LevelFile::Screw& screw : level.screws) {
    Node& node = _model->AddChild();
    node.SetLocalPosition(screw.position);
    node.SetLocalRotation(FromToRotation(kUp, screw.normal));
    node.SetLocalScale(1.1f);
    node.Add<MeshRenderer>(screw.star ? star : plain, Material::Glossy(),
                           Rgba::Hex(kColors[SharedRng().Range(0, 6)]));
    _nodesOfBody[screw.body].push_back(node);
  }
}

void Studio::Remove(const std::vector<bool>& bodies) {
  for (size_t body = 0; body < bodies.size(); ++body) {
    for (const Ref<Node>& node : _nodesOfBody[body]) node->SetActive(!bodies[body]);
  }
}

void Studio::Aim(Vec3 center, float radius) {
  _camera->GetNode().SetPosition(CameraRotation() * (center - kForward * kCameraDistance));
  _camera->SetFieldOfView(2 *
                          glm::degrees(std::atan((radius + kScrewHeadHeight) / kCameraDistance)));
}

Screenshot Studio::Shoot(Quat turn, const std::string& caption) {
  _model->SetLocalRotation(turn);
  _caption->SetPlainText(caption);
  _camera->backgroundColor = kBackground;
  Aim({}, _radius);
  return _renderer.Capture();
}

Screenshot Studio::Icon() {
  Bounds seen{};
  for (const Vec3& point : _points) {
    const Vec3 ahead = glm::inverse(CameraRotation()) * point;
    seen.Enclose(Vec3(Vec2(ahead) * (kCameraDistance / (kCameraDistance + ahead.z)), 0));
  }
  Aim(seen.Center(), std::max(seen.Extents().x, seen.Extents().y));
  _model->SetLocalRotation(_view);
  _caption->SetPlainText({});
  _camera->backgroundColor = Rgba::Hex(0x000000);
  Screenshot onBlack = _renderer.Capture();
  _camera->backgroundColor = Rgba::Hex(0xffffff);
  return Matte(std::move(onBlack), _renderer.Capture());
}

Screenshot Tiled(const std::vector<Screenshot>& tiles, int columns) {
  const int count = static_cast<int>(tiles.size()), size = tiles.at(0).width;
  columns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  Screenshot sheet{columns * size, rows * size};
  sheet.rgba.resize(kChannels * sheet.width * sheet.height);
  for (int i = 0; i < count; ++i) {
    const int left = i % columns * size, bottom = (rows - 1 - i / columns) * size;
    for (int y = 0; y < size; ++y) {
      std::copy_n(&tiles[i].rgba[kChannels * y * size], kChannels * size,
                  &sheet.rgba[kChannels * ((bottom + y) * sheet.width + left)]);
    }
  }
  return sheet;
}

}  // namespace boltara

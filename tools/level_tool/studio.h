#pragma once

#include <string>
#include <vector>

#include "board/level_file/level_file.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace boltara {

class Camera;
class Engine;
class Level;
class Text;

// Takes square pictures of levels as the board builds them.
class Studio {
 public:
  Studio(Engine& engine, int size);

  // Replaces the level on show.
  void Put(const LevelFile& level);
  // Takes these bodies away with their screws.
  void Remove(const std::vector<bool>& bodies);

  // `turn` is the whole rotation of the model, as the level's `view` is.
  Screenshot Shoot(Quat turn, const std::string& caption);
  // At the starting view, as large as fits, on a clear background.
  Screenshot Icon();

 private:
  void Aim(Vec3 center, float radius);

  Engine& _engine;
  Renderer _renderer;
  Ref<Camera> _camera;
  Ref<Text> _caption;
  Ref<Level> _level;
  std::vector<Vec3> _points;  // Of the model at its starting view.
  Quat _view;
  float _radius = 0;
};

// Equal tiles side by side, in rows from the top.
Screenshot Tiled(const std::vector<Screenshot>& tiles, int columns);

}  // namespace boltara

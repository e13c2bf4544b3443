#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

class Level;

struct DovezData {
  Vec3 position;
  // Euler angles in degrees.
  Vec3 rotation;
};

struct LevelPlaData {
  std::vector<DovezData> screws;
};

// Writes where the screws of the loaded level stand to "<level's name>.json", for the tools that
// place screws on models, and opens the file.
class PlaDataExporter final : public Component {
 public:
  // Empty: the desktop.
  static constexpr const char* kButton = "btnExportScrews";

  std::string exportDirectory;

  void ExportPlaData();
  std::string GetExportDirectory() const;

  static LevelPlaData Collect(const Level& level);
  // {"screws":[{"position":{"x":..,"y":..,"z":..},"rotation":{..}}]}, compact.
  static std::string ToJsonText(const LevelPlaData& data);
  // One component of a path, whatever the level is called.
  static std::string FileNameOf(const std::string& levelName);
};

}  // namespace boltara

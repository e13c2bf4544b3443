/*
 * Exports the positions and rotations of a level's screws as a JSON file. ExportPlaData finds the
 * loaded level, has Collect gather plain data, turns that into text, and writes it under a name
 * derived from the level's node. The file is opened for viewing only once the write has succeeded.
 */
#include "devtools/dev_scene/pla_data_exporter.h"

#include <fmt/format.h>
#include <filesystem>
#include <fstream>

#include "board/dovez/dovez.h"
#include "board/level/level.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/scene/scenes.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace boltara {
namespace {

// As short as the float itself: a float widened to a double would show its binary tail.
double Plain(float value) { return std::stod(fmt::format("{}", value)); }

Json Vector(Vec3 value) {
  return Json::Object({{"x", Plain(value.x)}, {"y", Plain(value.y)}, {"z", Plain(value.z)}});
}

}  // namespace

LevelPlaData PlaDataExporter::Collect(const Level& level) {
  LevelPlaData data;
  for (const Dovez* screw : level.GetNode().GetAllInChildren<Dovez>()) {
    const Node& node = screw->GetNode();
    data.screws.push_back({node.Position(), glm::degrees(glm::eulerAngles(node.Rotation()))});
  }
  return data;
}

std::string PlaDataExporter::ToJsonText(const LevelPlaData& data) {
  Json screws = Json::Array();
  for (const DovezData& screw : data.screws) {
    screws.Push(
        Json::Object({{"position", Vector(screw.position)}, {"rotation", Vector(screw.rotation)}}));
  }
  return Json::Object({{"screws", std::move(screws)}}).Dump();
}

std::string PlaDataExporter::FileNameOf(const std::string& levelName) {
  std::string name;
  for (const char c : levelName) {
    // The cast keeps bytes above 127, as in UTF-8 names, from counting as negative and so as
    // control characters. "a/b" becomes "a_b", and a tab becomes "_" too.
    const bool isSeparator = c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ';
    name += isSeparator ? '_' : c;
  }
  // These names would give no file name of their own, or would mean a directory.
  return name.empty() || name == "." || name == ".." ? "Level" : name;
}

std::string PlaDataExporter::GetExportDirectory() const {
  return exportDirectory.empty() ? DesktopFolder() : exportDirectory;
}

void PlaDataExporter::ExportPlaData() {
  const Level* level = Scenes::Find<Level>();
  if (!level) {
    // A press while the level is still being made, or made again, has nothing to export yet.
    Log::Warning("No level is loaded to export");
    return;
  }
  const LevelPlaData data = Collect(*level);
  Log::Info("{}", data.screws.size());
  const std::string path =
      GetExportDirectory() + "/" + FileNameOf(level->GetNode().Name()) + ".json";
  // An earlier export of a level with the same name is overwritten.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << ToJsonText(data);
  // Output is buffered, so a failed write may show only at the flush. A file that could not be
  // opened also ends here, since the stream stays in its failed state.
  if (!file.flush()) {
    Log::Error("Cannot write {}", path);
    return;
  }
  Log::Info("PlaData exported to: {}", path);
  Platform::Get().links->OpenFile(path);
}

}  // namespace boltara

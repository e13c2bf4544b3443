#pragma once

#include <string>
#include <vector>

namespace boltara {

// What the checks find in one level. Places are in the coordinates of its file.
struct LevelReport {
  std::vector<std::string> problems;  // A level that ships has none.
  std::vector<std::string> notes;     // Worth a look.

  int parts = 0, screws = 0;
  int open = 0, covered = 0;  // At the start; the other screws are hidden.
  int layers = 0;             // Rounds of taking every screw in reach.
  int triangles = 0, pieces = 0;
  float radius = 0;
  std::string screwsByPart;
  std::vector<int> layerOfBody;  // The round, from 0, in which each comes off.

  std::string Summary() const;
};

// Checks a level file with its bodies standing still: what hinges and falls is left to the game's
// own checks. Throws when the text does not load.
LevelReport CheckLevel(const std::string& id, const std::string& text);

}  // namespace boltara

#pragma once

namespace boltara {

// Global<BackgroundRun>(): a tool's wish that the game go on while its window is out of sight.
struct BackgroundRun {
  bool isAllowed = false;
};

}  // namespace boltara

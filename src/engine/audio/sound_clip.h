#pragma once

#include <string>

namespace boltara {

// A sound by its name under assets/sound/: SoundClip{"box_close"}. The empty one is silence.
struct SoundClip {
  std::string name;
};

}  // namespace boltara

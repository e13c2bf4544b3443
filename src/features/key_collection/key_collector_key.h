#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace boltara {
class Dovez;
}

namespace boltara::KeyCollection {

// One key, fixed to one screw. When the screw first leaves its place, the key flies to the level
// screen's key bar, and counts when it lands there.
class KeyCollector_Key final : public Component {
 public:
  static constexpr float kFlightSeconds = 0.7f;
  // How far before the camera it meets the bar.
  static constexpr float kFlightDistance = 15;

  // The flight goes on below `flightRoot`, so that it ends with the level's scene.
  void SetUp(Dovez& screw, Node& flightRoot);

  SoundClip clipCollect{"key_collect"};

 private:
  void OnFirstMove();
  Task<> MoveToBar();

  Ref<Node> _flightRoot;
};

}  // namespace boltara::KeyCollection

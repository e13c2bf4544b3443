#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace boltara {

class ClipPlayer;

// What the drill, the hammer, the broom and the magnet share.
class BoosterTool : public Component {
 public:
  Ref<ClipPlayer> anim;

 protected:
  static constexpr float kFlightSeconds = 0.4f;

  static void PlaySound(const SoundClip& clip);
};

}  // namespace boltara

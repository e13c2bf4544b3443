/*
 * Puts both feedback controllers on one node of the service scene and publishes each under its
 * general interface and its game-specific one.
 */
#include "features/audio/install.h"

#include "contracts/scene_names.h"
#include "engine/scene/scenes.h"
#include "features/audio/sound_controller.h"
#include "features/audio/vibration_controller.h"

namespace boltara::Audio {

void Install() {
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("Audio");
    Services::Set<IAudioService, IBoltaraAudioService>(node.Add<SoundController>());
    Services::Set<IVibrationService, IBoltaraVibrationService>(node.Add<VibrationController>());
  });
}

}  // namespace boltara::Audio

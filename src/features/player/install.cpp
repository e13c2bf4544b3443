/*
 * Creates the player's PersistentData object and publishes it under the six game contracts that
 * Install lists.
 */
#include "features/player/install.h"

#include "features/player/persistent_data.h"

namespace boltara::Player {

void Install() {
  Services::Create<PersistentData, ICoinService, ILevelPersistentDataService, IRemoveAdsService,
                   IAudioPersistentData, IVibrationPersistentData, ILivePersistentData>();
}

}  // namespace boltara::Player

#include "features/remote_config/install.h"

namespace boltara::RemoteConfig {

void Install() {}

}  // namespace boltara::RemoteConfig

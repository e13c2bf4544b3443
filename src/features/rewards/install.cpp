#include "features/rewards/install.h"

namespace boltara::Rewards {

void Install() {}

}  // namespace boltara::Rewards

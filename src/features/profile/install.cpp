#include "features/profile/install.h"

namespace boltara::Profile {

void Install() {}

}  // namespace boltara::Profile

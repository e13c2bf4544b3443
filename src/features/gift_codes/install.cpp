#include "features/gift_codes/install.h"

namespace boltara::GiftCodes {

void Install() {}

}  // namespace boltara::GiftCodes

#pragma once

namespace boltara::GiftCodes {

void Install();

}  // namespace boltara::GiftCodes

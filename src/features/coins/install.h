#pragma once

namespace boltara::Coins {

void Install();

}  // namespace boltara::Coins

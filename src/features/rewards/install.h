#pragma once

namespace boltara::Rewards {

void Install();

}  // namespace boltara::Rewards

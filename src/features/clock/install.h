#pragma once

namespace boltara::GameClock {

void Install();

}  // namespace boltara::GameClock

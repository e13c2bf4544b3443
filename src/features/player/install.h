#pragma once

namespace boltara::Player {

void Install();

}  // namespace boltara::Player

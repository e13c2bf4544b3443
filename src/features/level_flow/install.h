#pragma once

namespace boltara::LevelFlow {

void Install();

}  // namespace boltara::LevelFlow

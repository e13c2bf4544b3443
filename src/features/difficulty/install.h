#pragma once

namespace boltara::Difficulty {

void Install();

}  // namespace boltara::Difficulty

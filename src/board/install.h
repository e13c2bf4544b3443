#pragma once

namespace boltara::Board {

// Declares the board's configuration assets, and adds the level collection to the service scene.
void Install();

}  // namespace boltara::Board

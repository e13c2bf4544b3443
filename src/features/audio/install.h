#pragma once

namespace boltara::Audio {

void Install();

}  // namespace boltara::Audio

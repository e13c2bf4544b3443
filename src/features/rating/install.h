#pragma once

namespace boltara::Rating {

void Install();

}  // namespace boltara::Rating

#pragma once

namespace boltara::Lives {

void Install();

}  // namespace boltara::Lives

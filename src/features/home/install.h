#pragma once

namespace boltara::Home {

void Install();

}  // namespace boltara::Home

#pragma once

namespace boltara::Profile {

void Install();

}  // namespace boltara::Profile

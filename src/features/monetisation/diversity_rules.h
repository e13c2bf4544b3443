#pragma once

namespace boltara {

class DiversityManager;

// Registers the small contracts through which features read the manager's current set. Their
// answerers are components beside it.
void ServeDiversityRules(DiversityManager& manager);

}  // namespace boltara

#pragma once

#include "engine/scene/component.h"

namespace boltara {

// Shows the pack below its node to players who have never paid.
class SpecialOfferUI final : public Component {
 protected:
  void OnStart() override;
};

}  // namespace boltara

/*
 * A one-method service for reporting whether sound is on, with the placement and level as text.
 */
#pragma once

#include <string>
#include "framework/services/services.h"

namespace boltara {

class ISoundTracking : public IService<ISoundTracking> {
 public:
  virtual void SoundHandle(const std::string& placement, bool isOn, const std::string& level) = 0;
};

}  // namespace boltara

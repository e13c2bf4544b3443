/*
 * Holds one switch, off at first, which callers read, set or flip through IFastModeService; it
 * lives only in memory.
 */
#pragma once

#include "contracts/board_tools.h"
#include "engine/scene/component.h"

namespace boltara {

class FastMode final : public Component, public IFastModeService {
 public:
  bool IsFastMode() const override { return _isFastMode; }
  void SetIsFastMode(bool fast) override { _isFastMode = fast; }
  void ToggleFastMode() override { _isFastMode = !_isFastMode; }

 private:
  bool _isFastMode = false;
};

}  // namespace boltara

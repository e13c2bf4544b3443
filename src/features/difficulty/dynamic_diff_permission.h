#pragma once

#include "contracts/level_types.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara {

class IDynamicDiffPermission {
 public:
  virtual ~IDynamicDiffPermission() = default;
  virtual bool CanDynamicLevel() const = 0;
};

// Of every five levels, the hard one and the one after it keep their own curve.
class DynamicDiffPermissionService : public Component,
                                     public IDynamicDiffPermission,
                                     public Needs<IValueProvider<ELevelDiffType>> {
 public:
  void Init(IValueProvider<ELevelDiffType>& provider) override {
    _levelDiffTypeProvider = provider;
  }
  bool CanDynamicLevel() const override;

 private:
  Ref<IValueProvider<ELevelDiffType>> _levelDiffTypeProvider;
};

}  // namespace boltara

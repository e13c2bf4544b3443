#pragma once

#include "contracts/level_data.h"
#include "contracts/scene_flow.h"
#include "framework/services/needs.h"
#include "ui/buttons/v_button.h"

namespace boltara {

// Opens a mail to the operators that says which game, device and level it comes from.
class SupportButton final : public VButton,
                            public Needs<ILevelPersistentDataService, IMainController> {
 public:
  void Init(ILevelPersistentDataService& levels, IMainController& mainController) override;

 protected:
  void OnClick() override;

 private:
  ILevelPersistentDataService* _levelService = nullptr;
  IMainController* _mainController = nullptr;
};

}  // namespace boltara

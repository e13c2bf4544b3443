#pragma once

#include "contracts/booster_types.h"
#include "ui/popups/popup.h"

namespace boltara {

class Image;
class Text;
class VButton;

// Presents a booster that has just become available.
class PopupBoosterUnlocked : public PopupT<eBoosterType> {
 public:
  Ref<Text> txtTitle, txtBoosterDesc;
  Ref<Image> imgIcon;
  Ref<VButton> btnClaim;

 protected:
  void OnAwake() override;
  void StartEnter() override;
};

}  // namespace boltara

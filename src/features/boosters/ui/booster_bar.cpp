/*
 * Brings the buttons back by activating their container and springing each place from 0.6 to full
 * size.
 */
#include "features/boosters/ui/booster_bar.h"

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"

namespace boltara {

void BoosterBar::ShowButtons() {
  containerBtnBoosters->SetActive(true);
  for (Node* place : containerBtnBoosters->Children()) {
    tween::Scale(*place, 1, 0.22f).From(0.6f).SetEase(Ease::OutBack);
  }
}

}  // namespace boltara

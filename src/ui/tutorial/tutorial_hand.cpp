/*
 * Compares each of the four hands with the direction, so at most one stays on and none is left
 * over from an earlier call.
 */
#include "ui/tutorial/tutorial_hand.h"

#include "engine/scene/node.h"

namespace boltara {

void TutorialHand::SetDirection(ETutorialDirection direction) {
  groupTopLeft->SetActive(direction == ETutorialDirection::TopLeft);
  groupTopRight->SetActive(direction == ETutorialDirection::TopRight);
  groupBotLeft->SetActive(direction == ETutorialDirection::BotLeft);
  groupBotRight->SetActive(direction == ETutorialDirection::BotRight);
}

}  // namespace boltara

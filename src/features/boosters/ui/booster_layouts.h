#pragma once

#include "ui/sort_order.h"

namespace boltara {

class GameBoosterCollector;
class GameBoosterTutorial;
class GameBoosterUnlocker;
class Node;
class PopupAddBox;
class PopupBooster;
class PopupBoosterUnlocked;

// The guided use lies between the level's page and the popups.
inline constexpr int kBoosterTutorialOrder = sort_order::kPage + 50;
inline constexpr int kBoosterHighlightOrder = kBoosterTutorialOrder + 10;

// Into kBoosterBarSlot.
void BuildBoosterBar(Node& slot);

// Each adds a canvas below its component's node.
void BuildBoosterCollector(GameBoosterCollector& collector);
void BuildBoosterTutorial(GameBoosterTutorial& tutorial);
void BuildBoosterUnlocker(GameBoosterUnlocker& unlocker);

void BuildPopupBooster(PopupBooster& popup);
void BuildPopupAddBox(PopupAddBox& popup);
void BuildPopupBoosterUnlocked(PopupBoosterUnlocked& popup);

}  // namespace boltara

#pragma once

namespace boltara {

class Node;
class PopupTutorial;
class TutorialManager;

// On a node that covers the screen.
TutorialManager& BuildTutorialManager(Node& node);
void BuildPopupTutorial(PopupTutorial& popup);

}  // namespace boltara

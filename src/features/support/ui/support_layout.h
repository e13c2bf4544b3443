#pragma once

namespace boltara {

class Node;
class PopupFeedback;

// The ways to reach the operators, for the column of the settings dialog.
void BuildSupportRows(Node& column);
void BuildFeedback(PopupFeedback& popup);

}  // namespace boltara

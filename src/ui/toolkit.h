#pragma once

#include <string>

namespace boltara {

class Node;
class View;

// Builds the canvases that stay for the whole run (pages, popups, tooltips, tutorial, toasts) under
// a node that stays too, and registers their services and IInput.
void InstallToolkit(Node& serviceRoot);

// A child that is an overlay canvas; see sort_order.h.
Node& AddCanvas(Node& parent, std::string name, int sortOrder);

// The view that a node belongs to, or null. A backdrop belongs to its popup.
View* ViewOf(const Node& node);

}  // namespace boltara

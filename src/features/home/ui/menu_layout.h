#pragma once

#include "ui/theme/element.h"

namespace boltara {

// The bars lie over the pages, inside the safe area.
inline constexpr float kTopBarHeight = 200;
inline constexpr float kTabBarHeight = 200;

// The top bar, the strip of pages and the tab bar.
void BuildMenuScreen(Node& scene);

// Each of these covers the screen.
Element ShopPage();
Element HomePage();
Element DailyPage();
// The sky with its clouds, and the hills with what stands on them.
Element Scenery();
// The sky's own colour over the top of the screen, into which whatever lies below fades away.
Element SkyVeil();

// Scrolls. It fills the room that it is given, from the player's level at the bottom upwards.
Element LevelPath();

}  // namespace boltara

#pragma once

namespace boltara {

class Node;

namespace DailyChallenge {

// The daily scene's own objects, after the level scene's board and page.
void BuildDailyScene(Node& scene);
// The home screen's daily page, in its slot.
void BuildDailyPage(Node& parent);

// Above the other hooks that glide the home screen to a page.
inline constexpr int kSwitchTabPriority = 100;

}  // namespace DailyChallenge
}  // namespace boltara

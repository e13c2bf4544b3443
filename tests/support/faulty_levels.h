#pragma once

namespace boltara {

// A level file of which one screw lies inside its own part, where it can never be seen.
inline constexpr const char* kLevelWithABuriedScrew = R"({"colors":1,
"parts":["block: box 3,3,.4 + box 1,1,.6 at 0,0,-.5"],
"placed":{"block":"0,0,-.2 front; 1,1,-.2 front; -1,1,-.2 front"}})";

}  // namespace boltara

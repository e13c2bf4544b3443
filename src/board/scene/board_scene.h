#pragma once

namespace boltara {

class Node;

// Puts the board into a scene that is being built: the camera, the background, the boxes, the rows,
// the counter and the controls, with all their services. It has no level yet.
//
// The same scene may supply IGameController, IBoosterService, ILevelDifficultyHandle,
// IFastModeService and IBoosterVisuals, before or after this call; the board does without any.
void BuildBoardScene(Node& scene);

// Canvas units at the top and the bottom of the safe area that the board leaves to the level's
// page.
inline constexpr float kBoardTopBarHeight = 180;
inline constexpr float kBoardBoosterBarHeight = 300;

// Below the scene's root: the picture that fills the screen.
inline constexpr const char* kBoardBackgroundPath = "Board/Backdrop/Background";

}  // namespace boltara

#pragma once

namespace boltara {

// Features add their objects to these with Scenes::Add.
inline constexpr const char* BOOT_SCENE = "Boot";
// These two stay loaded for the whole run.
inline constexpr const char* SERVICE_SCENE = "Service";
inline constexpr const char* MAIN_SCENE = "Main";
// At most one of these three is loaded.
inline constexpr const char* MENU_SCENE = "Menu";
inline constexpr const char* GAME_SCENE = "Game";
inline constexpr const char* DAILY_CHALLENGE_SCENE = "DailyChallenge";
inline constexpr const char* kContentScenes[] = {MENU_SCENE, GAME_SCENE, DAILY_CHALLENGE_SCENE};
// The two in which a level is played: each has the board, the boosters and the level's page.
inline constexpr const char* kLevelScenes[] = {GAME_SCENE, DAILY_CHALLENGE_SCENE};

}  // namespace boltara

/*
 * Registers the developer tools with the engine and describes their pictures for the showcase.
 * Install creates the scene opener at once and hands over builders for the service scene, the tool
 * scenes and the popups. AddToShowcase turns a table of console categories into scripted pictures
 * through ConsolePicture, then adds the special ones from AddToolPictures. The scripts are lists
 * of steps that start the game, unlock the console and tap through it, so they rely on what
 * Install has registered.
 */
#include "devtools/install.h"

#include "contracts/scene_names.h"
#include "devtools/auto_check_level.h"
#include "devtools/auto_play.h"
#include "devtools/auto_test_level.h"
#include "devtools/console/console_trigger.h"
#include "devtools/console/mobile_cheat.h"
#include "devtools/console/options_console.h"
#include "devtools/console/popup_options_console.h"
#include "devtools/console/sr_options.h"
#include "devtools/creative/cheat_creative.h"
#include "devtools/creative/creative_scene.h"
#include "devtools/creative/creative_tools.h"
#include "devtools/dev_scene/dev_scene.h"
#include "devtools/dev_scene/dev_scene_auto_play.h"
#include "devtools/fast_mode.h"
#include "devtools/ghost_mode.h"
#include "devtools/tool_scenes.h"
#include "engine/scene/scenes.h"
#include "framework/showcase/showcase.h"
#include "ui/popups/popups.h"

namespace boltara::DevTools {
namespace {

// AddToolPictures also has this number written out in the text "Level 12", so the two must change
// together.
constexpr int kShowcaseLevel = 12;
// Past the daily challenge's unlock.
constexpr int kDailyLevel = 20;

}  // namespace

void Install() {
  // The pictures reach this service through Services::Get, as the developer scene's step does
  // below.
  Services::Create<ToolScenes>();
  // Nothing inside this callback exists when Install returns: the nodes and their services are
  // made when the callback runs for the service scene.
  Scenes::Add(SERVICE_SCENE, [](Node& scene) {
    Node& node = scene.AddChild("DevTools");
    // Registered under its interface, so users of the switch need not know the class. The
    // components after it are registered under their own types.
    Services::Set<IFastModeService>(node.Add<FastMode>());
    Services::Set(node.Add<GhostMode>());
    Services::Set(node.Add<AutoPlay>());
    Node& console = node.AddChild("OptionsConsole");
    Services::Set(console.Add<OptionsConsole>());
    console.Add<MobileCheat>();
    ConsoleTrigger::Build(console.AddChild("Trigger"));
  });
  Popups::Add<PopupOptionsConsole>(BuildOptionsConsole);
  Popups::Add<PopupCheat>(BuildPopupCheat);
  Scenes::Add(GAME_SCENE, MarkGameScene);
  Scenes::Add(LoadLevelFromLevelDesign::kScene, BuildLevelDesignScene);
  Scenes::Add(LoadLevelFromAssetBundle::kScene, BuildAssetBundleScene);
  Scenes::Add(ScsLevel::kScene, BuildScreenshotScene);
  // These two scenes have no builder function, because a single component on the scene's root is
  // all that is set up here.
  Scenes::Add(AutoCheckLevel::kScene, [](Node& scene) { scene.Add<AutoCheckLevel>(); });
  Scenes::Add(AutoTestLevel::kScene, [](Node& scene) { scene.Add<AutoTestLevel>(); });
  Scenes::Add(DevSceneAutoPlay::kScene, BuildDevScene);
  Scenes::Add(DevSceneAutoPlay::kStatScene, BuildGameplayStat);
}

namespace {

using Step = ShowcaseStep;

// Presses an entry of the console as its button would.
Step Press(std::string category, std::string entry) {
  // The names are captured by copy, since the step runs long after this function has returned. An
  // entry that is not found is passed over without a press.
  return Step::Stage([category, entry] {
    if (const OptionEntry* found = OptionsConsole::TryGet()->Find(category, entry)) found->press();
  });
}

// The panel open on a category, which the switch of the main one has added.
ShowcasePicture ConsolePicture(std::string picture, std::string category, std::string toggle) {
  // The steps depend on their order. The preference is given at the start, Init follows it, and
  // only then is the console's button tapped.
  std::vector<Step> steps = {
      Step::Start(kShowcaseLevel, Json::Object({{MobileCheat::kPrefKey, "true"}})),
      Step::Stage([] { OptionsConsole::TryGet()->Init(); }), Step::Tap(ConsoleTrigger::kButton)};
  // The toggle must be pressed before the tab is tapped. For "Weekly Quest" with the toggle
  // "LiveAndQuest", the script presses that entry of the main category and then taps "tabWeekly
  // Quest". An empty toggle skips the press, as for "_Main_".
  if (!toggle.empty()) steps.push_back(Press(SROptions::CategoryName, toggle));
  steps.push_back(Step::Tap("tab" + category));
  steps.push_back(Step::Wait(1));
  return {std::move(picture), "PopupOptionsConsole", std::move(steps)};
}

// The console's own button in its places, the developer scene and the creative panel.
void AddToolPictures(Showcase& showcase) {
  // The console's own button, where it waits on the home screen and in a level.
  const Step unlocked = Step::Stage([] { OptionsConsole::TryGet()->Init(); });
  // Both steps are values that several pictures below share, and each picture gets its own copy in
  // its list.
  const Step start = Step::Start(kShowcaseLevel, Json::Object({{MobileCheat::kPrefKey, "true"}}));
  showcase.pictures.push_back({"console_button_home", "Play", {start, unlocked}});
  showcase.pictures.push_back(
      {"console_button_level", "Level 12", {start, Step::Play(), unlocked, Step::Wait(1)}});
  // In the daily level it stands where it does in the others.
  showcase.pictures.push_back(
      {"console_button_daily",
       "March 7",
       {Step::Start(kDailyLevel, Json::Object({{MobileCheat::kPrefKey, "true"},
                                               {"DailyChallenge_Cheat", "true"}})),
        Step::Await("Play March 7"), Step::Tap("_BtnPlay"), Step::Wait(3), unlocked,
        Step::Wait(1)}});
  // The developer scene with its tools, on the level of the other pictures.
  showcase.pictures.push_back({"dev_scene",
                               "New shapes",
                               {start, Step::Stage([] {
                                  // This sets the first level of the developer scene's range to 12
                                  // and then starts the opening, which goes on over later frames.
                                  // The changed range stays in place after the picture.
                                  Services::Get<ToolScenes>().OpenOnLevel(DevSceneAutoPlay::kScene,
                                                                          kShowcaseLevel);
                                })},
                               3});
  // The creative panel is shown directly, so this script neither unlocks the console nor taps its
  // button.
  showcase.pictures.push_back(
      {"creative_cheat",
       "PopupCheat",
       {Step::Start(kShowcaseLevel, Json::Object({{MobileCheat::kPrefKey, "true"}})),
        Step::Stage([] { CanvasCheat::Show(); }), Step::Wait(1)}});
}

}  // namespace

// Pictures and exits are appended, so whatever the showcase already holds stays.
void AddToShowcase(Showcase& showcase) {
  struct Shown {
    const char* picture;
    const char* category;
    const char* toggle;
  };
  // The category names the tab and the toggle names the entry that adds it, and their spelling can
  // differ: "Battle Pass" is switched on by "BattlePass". One toggle may serve two rows, as
  // "LiveAndQuest" does.
  constexpr Shown kCategories[] = {
      {"console_main", "_Main_", ""},
      {"console_ads", "Ads", "Ads"},
      {"console_adjust", "Adjust", "Adjust"},
      {"console_auto_test", "AutoTest", "AutoTest"},
      {"console_battle_pass", "Battle Pass", "BattlePass"},
      {"console_diversity", "Diversity", "Diversity"},
      {"console_firebase", "Firebase", "Firebase"},
      {"console_gameplay", "Gameplay", "Gameplay"},
      {"console_game_resources", "GameResources", "GameResources"},
      {"console_key_collection", "Key Collection", "KeyCollection"},
      {"console_sale_pack", "SalePack_StarterPack", "SalePack"},
      {"console_win_streak", "Win Streak", "WinStreak"},
      {"console_duck_race", "Duck Race", "DuckRace"},
      {"console_magic_cauldron", "Magic Cauldron", "MagicCauldron"},
      {"console_daily_challenge", "Daily Challenge", "DailyChallenge"},
      {"console_pinata_party", "Pinata Party", "PinataParty"},
      {"console_creative", "Creative", "Creative"},
      {"console_live_system", "Live System", "LiveAndQuest"},
      {"console_weekly_quest", "Weekly Quest", "LiveAndQuest"},
  };
  for (const Shown& shown : kCategories) {
    showcase.pictures.push_back(ConsolePicture(shown.picture, shown.category, shown.toggle));
  }
  AddToolPictures(showcase);
  showcase.exits.emplace_back("btnClose");
  showcase.exits.emplace_back("btnCloseCheat");
}

}  // namespace boltara::DevTools

/*
 * Supplies the buttons of the Creative category, saves screenshots, loads a picture as the
 * background and opens the advanced panel. What the buttons switch is kept in a global
 * CreativeState, because switching the category off and on in the console replaces the
 * CheatCreative object. The screenshot button starts a task that waits for the console to leave
 * the screen before CreativeCheat takes the picture. CheatInputField passes the typed text to
 * CheatLoadBg, and CanvasCheat keeps one PopupCheat to open again.
 */
#include "devtools/creative/cheat_creative.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/contracts/box_services.h"
#include "contracts/level_data.h"
#include "devtools/console/options_console.h"
#include "devtools/creative/creative_marks.h"
#include "devtools/creative/creative_tools.h"
#include "devtools/tool_scenes.h"
#include "engine/canvas/sprite_source.h"
#include "engine/canvas/text_field.h"
#include "engine/core/date_time.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/scenes.h"
#include "engine/task/wait.h"
#include "platform/data_folder.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "ui/app.h"
#include "ui/buttons/v_button.h"

namespace boltara {
namespace {

// Long enough for the panel to have gone from the picture.
constexpr double kPanelGoneSeconds = 0.1;

struct CreativeState {
  bool isUiShowing = true;
  std::vector<Ref<ToggleUIObject>> toggleUIObjects;
  Ref<GreenScreen> greenScreen;
};

CreativeState& State() { return Global<CreativeState>(); }

void OpenTool(const std::string& scene) {
  ToolScenes& tools = Services::Get<ToolScenes>();
  // The design scene lays out the level that the player is on.
  if (scene == LoadLevelFromLevelDesign::kScene) {
    tools.OpenOnLevel(scene, ILevelPersistentDataService::Service().GetCurrentLevel());
  } else {
    tools.Open(scene);
  }
}

}  // namespace

bool CheatCreative::IsUiShowing() { return State().isUiShowing; }

// Flips the flag, adds newly found objects to the remembered list, then applies the flag to the
// whole list. Objects from earlier presses therefore follow along with those of the present scene.
void CheatCreative::ToggleUI() {
  CreativeState& state = State();
  state.isUiShowing = !state.isUiShowing;
  // Inactive objects are searched as well, or one that is switched off at this moment would be
  // left out of the list.
  for (ToggleUIObject* found : Scenes::FindAll<ToggleUIObject>(Inactive::Include)) {
    if (std::ranges::find(state.toggleUIObjects, Ref<ToggleUIObject>(found)) ==
        state.toggleUIObjects.end()) {
      state.toggleUIObjects.emplace_back(found);
    }
  }
  for (const Ref<ToggleUIObject>& object : state.toggleUIObjects) {
    // The list outlives the levels, so a remembered object may be gone by now and its Ref empty.
    if (object) object->GetNode().SetActive(state.isUiShowing);
  }
}

void CheatCreative::ToggleGreenScreen() {
  CreativeState& state = State();
  if (!state.greenScreen) {
    state.greenScreen = Scenes::Find<GreenScreen>(Inactive::Include);
    return;
  }
  state.greenScreen->ToggleActivate();
}

CheatCreative::CheatCreative() {
  SetEntries(OptionList(CheatCategory)
                 .ReadOnly("HotKey", [] { return std::string(kHotKeys); })
                 .Button("SaveScreenshot",
                         [] {
                           HideOptions();
                           // Run from KeepAlive because the panel that was pressed is closing. The
                           // lambda captures nothing, so the task does not depend on the closure
                           // once it is suspended.
                           Scenes::KeepAlive().Run([]() -> Task<> {
                             // The panel slides away before it has gone.
                             co_await WaitWhile([] {
                               // Without a console there is no panel to wait for, and the wait
                               // ends.
                               const OptionsConsole* console = OptionsConsole::TryGet();
                               return console && console->IsPanelOpen();
                             });
                             co_await DelayRealTime(kPanelGoneSeconds);
                             CreativeCheat::SaveScreenshot();
                           });
                         })
                 .Button("DisableBoxAds",
                         [] {
                           HideOptions();
                           // The box service may be absent, and then the press only closes the
                           // console.
                           if (auto* boxes = IBoxCreatorService::TryGet()) boxes->DisableBoxAds();
                         })
                 .Button("ToggleUI", &CheatCreative::ToggleUI)
                 .Button("ToggleGreenScreen", &CheatCreative::ToggleGreenScreen)
                 .Button("AdvancedCheat",
                         [] {
                           CanvasCheat::Show();
                           HideOptions();
                         })
                 .Button("LevelDesign",
                         [] {
                           OpenTool(LoadLevelFromLevelDesign::kScene);
                           HideOptions();
                         })
                 .Button("LoadLevelFromAssetBundle",
                         [] {
                           OpenTool(LoadLevelFromAssetBundle::kScene);
                           HideOptions();
                         })
                 .Button("ScsLevel", [] {
                   OpenTool(ScsLevel::kScene);
                   HideOptions();
                 }));
}

std::string CreativeCheat::FileName() {
  const DateTime now = DateTime::LocalNow();
  // Zero padding keeps names in order of time when sorted as text: month 3 is written 03 and so
  // comes before 11. The name is exact to the second.
  return fmt::format("Screenshot_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.png", now.Year(), now.Month(),
                     now.Day(), now.Hour(), now.Minute(), now.Second());
}

std::string CreativeCheat::SaveScreenshot() {
  if (!ScreenCapture::IsAvailable()) {
    Log::Warning("Nothing draws the screen, so there is no screenshot");
    return {};
  }
  const DataFolder* folder = Platform::Get().dataFolder.get();
  // The path is built once and reused, since each call of FileName reads the clock again. Without
  // a data folder it is the bare file name, relative to the working directory.
  const std::string path = folder ? folder->PathOf(FileName()) : FileName();
  try {
    // Taking and writing are both inside the try, so a failure of either is logged and answered
    // with an empty path, as when nothing draws.
    ScreenCapture::Take(kScale).SavePng(path);
  } catch (const std::exception& error) {
    Log::Error("Cannot save the screenshot {}: {}", path, error.what());
    return {};
  }
  Log::Info("Screenshot saved to {}", path);
  // Opens the folder, not the picture, and only if there is a data folder.
  if (folder) Platform::Get().links->OpenFile(folder->Path());
  return path;
}

void CheatInputField::OnStart() {
  // References that are already set are kept; only the missing ones are looked up among the
  // children. The field is read at each click, and a missing one counts as empty text.
  if (!_input) _input = GetNode().GetInChildren<TextField>();
  if (!_button) _button = GetNode().GetInChildren<VButton>();
  if (_button)
    _button->RegisterOnClick(*this, [this] { OnClick(_input ? _input->GetText() : ""); });
}

std::string CheatLoadBg::PathOf(const std::string& text) {
  // Both ends must be the same quote mark, so "a.png" in quotes, 7 characters, gives the 5 from
  // index 1. The length check comes first because front() and back() need a character, and because
  // a lone quote would otherwise match itself.
  const bool quoted = text.size() >= 2 && text.front() == text.back() &&
                      (text.front() == '"' || text.front() == '\'');
  return quoted ? text.substr(1, text.size() - 2) : text;
}

void CheatLoadBg::OnClick(const std::string& text) {
  const std::string path = PathOf(text);
  if (path.empty()) return;
  // Binary mode keeps the picture's bytes unchanged on platforms that translate line ends.
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  // A file that could not be opened has been in a failed state since its constructor, so testing
  // after the copy covers that case too.
  if (!file) {
    Log::Warning("Cannot read the picture {}", path);
    return;
  }
  try {
    const Sprite sprite = SpriteSource::AddPng(bytes.str());
    // A background that exists is changed at once; otherwise only the sprite's name is recorded in
    // GameBackground.
    if (GameBackground* background = GameBackground::TryGet()) {
      background->OverrideBg(sprite.Name());
    } else {
      GameBackground::OverrideBgName() = sprite.Name();
    }
  } catch (const std::exception& error) {
    Log::Warning("{} is no picture: {}", path, error.what());
  }
}

Ref<PopupCheat>& CanvasCheat::Kept() { return Global<Ref<PopupCheat>>(); }

PopupCheat* CanvasCheat::Instance() {
  // One opened by other means is the panel too.
  if (!Kept()) Kept() = App::PopupContainer().GetPopup<PopupCheat>();
  return Kept().Get();
}

void CanvasCheat::CheckInstantiate() {
  if (Instance()) return;
  App::OpenPopup<PopupCheat>();
  // The push makes the popup before its first wait.
  Kept() = App::PopupContainer().GetPopup<PopupCheat>();
}

void CanvasCheat::Show() {
  // Must be read before CheckInstantiate, after which there is a panel either way. A panel made
  // just now is already opening and must not be opened a second time.
  const bool made = Instance() != nullptr;
  CheckInstantiate();
  // A closed panel is parked by the container, which brings back the same one.
  if (made && !Kept()->GetNode().IsActiveSelf()) App::OpenPopup<PopupCheat>();
}

}  // namespace boltara

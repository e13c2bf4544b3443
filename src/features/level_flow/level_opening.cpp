/*
 * Takes a level from its asset to the moment play can start. The controller calls the steps in
 * order: load, Build, then one of the two intros, and the banner if the level is hard. Build puts
 * the board's services in their state before the intro, and either intro has to bring each of them
 * out of it again.
 */
#include "features/level_flow/level_opening.h"

#include "board/contracts/box_services.h"
#include "board/contracts/view_services.h"
#include "board/level/level.h"
#include "board/level/level_loader.h"
#include "contracts/audio.h"
#include "contracts/difficulty.h"
#include "contracts/event_collectors.h"
#include "contracts/global_data.h"
#include "contracts/level_collection.h"
#include "contracts/live_events.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "ui/views/page.h"

namespace boltara {

namespace {

constexpr int kMostSubstitutes = 10;
constexpr double kHardBannerSeconds = 1.2;

// An empty address and a failed load both give null, so the caller can go on to a substitute. Only
// the failure is logged.
Task<Ref<Level>> TryLoad(std::string address, Ref<Node> parent) {
  try {
    if (!address.empty()) co_return co_await LoadLevelAsset(parent, address);
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  co_return nullptr;
}

}  // namespace

Task<Ref<Level>> LevelOpening::LoadLevelOrSubstitute(Ref<Node> parent) {
  Ref<Level> level = co_await TryLoad(GlobalData::LevelAssetReference(), parent);
  for (unsigned attempt = 0; !level && attempt < kMostSubstitutes; ++attempt) {
    // The attempt is part of the seed, so a failed substitute is not simply asked for again: level
    // 25 tries the seeds 25 to 34.
    const auto seed = static_cast<int>(GlobalData::PlayingLevel() + attempt);
    const LevelConfig substitute = Services::Get<ILevelDatabase>().GetRandomLevel(seed);
    level = co_await TryLoad(substitute.levelTemplate, parent);
  }
  co_return level;
}

Task<> LevelOpening::Build(Ref<Level> level) {
  co_await NextFrame();
  // Comes first because the steps after it hand the level and its difficulty to other services.
  co_await level->InitLevel();
  Services::Get<ILevelDifficultyHandle>().Init(level->difficultConfig, level->levelType);
  IBoxCreatorService::Service().SetLevel(*level, GlobalData::PlayingLevel());
  co_await IBoxCreatorService::Service().StartCreateBox();
  IAwesomeBoxService::Service().MakePicturesAhead();

  co_await NextFrame();
  IGameCamera::Service().PrepareIntro();
  IBoxCreatorService::Service().PrepareIntro();
  IDovezCounterService::Service().PrepareIntro();
  IHolesTempService::Service().PrepareIntro();
  IKeyCollectorIntro::Service().PrepareIntro();
  for (auto* event : Scenes::FindAll<IInGameEventImplement>()) event->ImplementEvent();
}

Task<> LevelOpening::PlayFullIntro(Ref<Level> level) {
  IAudioService::Service().PlaySoundUI({"level_intro"});
  co_await level->PlayIntroLevel();
  co_await IGameCamera::Service().PlayIntro();
  co_await IDovezCounterService::Service().PlayIntro();
  co_await IKeyCollectorIntro::Service().PlayIntro();
  // Not awaited, so the holes come in together with the boxes. The level runs this task, while the
  // caller waits for the boxes alone.
  level->Run(IHolesTempService::Service().PlayIntro());
  co_await IBoxCreatorService::Service().PlayIntro();
}

// Plays the camera's part and has the other four services finish theirs at once. Leaving one out
// would keep it as PrepareIntro left it.
Task<> LevelOpening::PlayShortIntro() {
  co_await IGameCamera::Service().PlayIntro();
  IDovezCounterService::Service().ForceIntro();
  IKeyCollectorIntro::Service().ForceIntro();
  IHolesTempService::Service().ForceIntro();
  IBoxCreatorService::Service().ForceIntro();
}

Task<> LevelOpening::ShowHardLevelBanner(Ref<Page> banner) {
  IAudioService::Service().PlaySoundUI({"hard_level"});
  co_await banner->Enter();
  co_await Delay(kHardBannerSeconds);
  co_await banner->Exit();
}

}  // namespace boltara

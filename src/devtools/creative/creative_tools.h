#pragma once

#include <string>
#include <vector>

#include "contracts/booster_tracking.h"
#include "contracts/level_collection.h"
#include "contracts/monetisation.h"
#include "devtools/ads/cheat_ads_service.h"
#include "framework/services/needs.h"

// The scenes in which levels are recorded for marketing and levels from outside the game are tried.
namespace boltara {

class Level;

// While footage is recorded: rewarded advertisements grant at once, no add-box offer interrupts,
// and nothing of the boosters is tracked. The game's own services serve again once it goes.
class CreativeEnvironment final : public InstantAds,
                                  public IBoosterTracking,
                                  public ICanShowPopupAdsAddBox {
 public:
  void TrackBoosterUse(const std::string&, const std::string&) override {}
  void TrackBoosterUse(eBoosterType, const std::string&) override {}
  void TrackBoosterQuantityChange(eBoosterType, int, const std::string&) override {}
  bool CanShow() const override { return false; }

 protected:
  void OnCreate() override;
};

// Plays the level design that its scene holds.
class LoadLevelFromLevelDesign final : public Component {
 public:
  static constexpr const char* kScene = "LevelDesign";

 protected:
  void OnStart() override;
};

// Plays a design from a bundle named in "loadlevel.cfg" each time the R key goes down.
class LoadLevelFromAssetBundle final : public Component {
 public:
  static constexpr const char* kScene = "LoadLevelFromAssetBundle";
  static constexpr const char* kConfigFile = "loadlevel.cfg";
  static constexpr char kReloadKey = 'r';

  // The bundle's path and the design's name, from the text of the file. Empty when it has fewer
  // than two lines.
  static std::vector<std::string> ReadConfig(const std::string& text);

  void LoadLevelFromCfg();
  void LoadAssetBundle(const std::string& assetBundlePath, const std::string& prefabName);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  TaskHandle _loading;
};

// Builds every level of the collection in turn and saves a picture of each.
class ScsLevel final : public Component, public Needs<ILevelCollection> {
 public:
  static constexpr const char* kScene = "ScsLevel";
  static constexpr const char* kFolder = "LevelScs";

  void Init(ILevelCollection& levels) override { _levels = levels; }

  static constexpr int kDefaultLevelCount = 450;

  int levelCount = kDefaultLevelCount;
  // Empty: the desktop.
  std::string outputRoot;

  static std::string OutputFolder(const std::string& root);

 protected:
  void OnStart() override;

 private:
  static Task<> Scs(Ref<ILevelCollection> levels, int count, std::string folder);
  // Plays the level just built and saves its picture. It ends with the level, as when the tester
  // goes on to the game meanwhile.
  static Task<> Capture(Ref<Level> level, std::string path);

  Ref<ILevelCollection> _levels;
};

}  // namespace boltara

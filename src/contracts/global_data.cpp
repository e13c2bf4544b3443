/*
 * Keeps the values in a single HandOver reached through Global, so what a setter stores is what
 * the getters read until it is set again. A setter touches one field only: whoever prepares a new
 * level must set all four, or the previous level's values carry over.
 */
#include "contracts/global_data.h"

#include <utility>

#include "engine/core/global.h"

namespace boltara {

namespace {

// These defaults are what a getter gives before the first set.
struct HandOver {
  int playingLevel = 0;
  std::string levelAsset;
  EPlayType playType = EPlayType::Normal;
  bool isHardLevel = false;
};

}  // namespace

int GlobalData::PlayingLevel() { return Global<HandOver>().playingLevel; }
std::string GlobalData::LevelAssetReference() { return Global<HandOver>().levelAsset; }
EPlayType GlobalData::PlayType() { return Global<HandOver>().playType; }
bool GlobalData::IsHardLevel() { return Global<HandOver>().isHardLevel; }

void GlobalData::SetPlayingLevel(int level) { Global<HandOver>().playingLevel = level; }
void GlobalData::SetLevelAssetReference(std::string address) {
  Global<HandOver>().levelAsset = std::move(address);
}
void GlobalData::SetPlayType(EPlayType playType) { Global<HandOver>().playType = playType; }
void GlobalData::SetIsHardLevel(bool isHard) { Global<HandOver>().isHardLevel = isHard; }

}  // namespace boltara

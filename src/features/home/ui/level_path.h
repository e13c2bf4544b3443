#pragma once

#include <vector>

#include "contracts/level_collection.h"
#include "contracts/level_data.h"
#include "engine/scene/component.h"
#include "framework/services/needs.h"

namespace boltara {

class ScrollView;
class Text;

enum class ELevelItemState { Pass, Current, Next };

// One stop on the level path, with a look for each state.
class UILevelItem final : public Component,
                          public Needs<ILevelPersistentDataService, ILevelCollection> {
 public:
  void Init(ILevelPersistentDataService& progress, ILevelCollection& levels) override;
  void SetLevel(int level);

  std::vector<Ref<Text>> txtLevels;
  Ref<Node> containerPass, containerCurrent, containerCurrentHard, containerNext, containerHard;

 private:
  const Ref<Node>& LookOf(ELevelItemState state, bool isHard) const;

  ILevelPersistentDataService* _progress = nullptr;
  ILevelCollection* _levels = nullptr;
};

// The player's level and those to come, as they stand when the menu opens.
class ScrollLevel final : public Component, public Needs<ILevelPersistentDataService> {
 public:
  void Init(ILevelPersistentDataService& progress) override { _progress = &progress; }
  void SetLevels();

  // From the player's level onwards.
  std::vector<Ref<UILevelItem>> levels;
  Ref<ScrollView> scrollRect;

 protected:
  void OnStart() override { SetLevels(); }

 private:
  ILevelPersistentDataService* _progress = nullptr;
};

}  // namespace boltara

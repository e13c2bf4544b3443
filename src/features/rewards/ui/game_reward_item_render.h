#pragma once

#include <vector>

#include "contracts/reward_render.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace boltara {

class GameRewardDatasSO;
class Image;
class Text;

// Draws a reward: its kind's icon, or the avatar or frame itself, and the amount.
class GameRewardItemRender final : public Component, public IRewardRender {
 public:
  // Throws for a kind that has no icon. An unknown avatar or frame leaves the picture empty.
  void SetData(const GameRewardData& data) override;
  const GameRewardData& Data() const { return _data; }

  Ref<Image> imgIcon;
  Ref<Text> txtAmount;
  // Keeps the picture that the layout gave it, such as a pile of coins.
  bool isKeepImg = false;
  Ref<Node> avfParent;

 private:
  void ShowIcon();
  void ShowProfileItem(bool isAvatar);

  GameRewardData _data;
};

// Deals a bundle's rewards out to its widgets, and hides the widgets that get none.
class GameRewardItemRenders final : public Component {
 public:
  Ref<const GameRewardDatasSO> config;
  std::vector<Ref<GameRewardItemRender>> items;

 protected:
  void OnStart() override;
};

}  // namespace boltara

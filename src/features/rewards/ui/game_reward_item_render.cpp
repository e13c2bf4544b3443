/*
 * Fills a reward widget from a reward's data. SetData stores the reward and hides both pictures,
 * then one of two helpers shows its own picture and writes the amount. The row component deals its
 * config's rewards out by index when it starts.
 */
#include "features/rewards/ui/game_reward_item_render.h"

#include "contracts/profile.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/rewards/game_reward_config.h"
#include "features/rewards/game_reward_datas_so.h"
#include "ui/theme/pictures.h"

namespace boltara {

void GameRewardItemRender::SetData(const GameRewardData& data) {
  using enum ERewardType;
  _data = data;
  // Both pictures go first, since a widget can be given a second reward of another kind, and the
  // former picture would stay on show.
  imgIcon->GetNode().SetActive(false);
  avfParent->SetActive(false);
  const bool isAvatar = data.type == AVATAR || data.type == INFINITY_AVATAR;
  if (isAvatar || data.type == FRAME || data.type == INFINITY_FRAME) {
    ShowProfileItem(isAvatar);
  } else {
    ShowIcon();
  }
}

void GameRewardItemRender::ShowIcon() {
  // The lookup runs even when isKeepImg discards the sprite, so a kind without an icon throws
  // either way.
  const Sprite& icon = GameRewardExtension::ConvertToRewardItemConfig(_data.type).icon;
  imgIcon->GetNode().SetActive(true);
  if (!isKeepImg) imgIcon->SetSprite(icon);
  // An amount below 1, such as 0, leaves the text blank.
  txtAmount->SetText(_data.amount >= 1 ? _data.GetAmount() : "");
}

void GameRewardItemRender::ShowProfileItem(bool isAvatar) {
  avfParent->SetActive(true);
  // Without this, a second avatar or frame would be mounted on top of the first.
  avfParent->DestroyChildren();
  const IProfileService& profile = IProfileService::Service();
  // For these kinds the amount is the key that picks the asset.
  const AvFAsset* asset =
      isAvatar ? profile.GetAvatarAsset(_data.amount) : profile.GetFrameAsset(_data.amount);
  if (asset) Mount(*avfParent, Picture(asset->assetItem).Stretch());
  txtAmount->SetText(_data.GetAmount());
}

void GameRewardItemRenders::OnStart() {
  const std::vector<GameRewardData> rewards = config->Rewards();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With 5 widgets and 3 rewards, widgets 0 to 2 are filled and 3 and 4 hidden; rewards beyond
    // the last widget are not shown.
    if (i < rewards.size()) items[i]->SetData(rewards[i]);
    items[i]->GetNode().SetActive(i < rewards.size());
  }
}

}  // namespace boltara

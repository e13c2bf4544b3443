#pragma once

#include "contracts/game_reward_data.h"

namespace boltara {

// A widget that draws any reward, for screens that lie below the rewards feature. That feature
// registers its template, which draws into whatever rectangle it is given, with UiTemplates.
class IRewardRender {
 public:
  static constexpr const char* kTemplatePath = "UIs/GameRewardItemRender";

  virtual ~IRewardRender() = default;

  virtual void SetData(const GameRewardData& data) = 0;
};

}  // namespace boltara

#include "features/level_flow/ui/page_in_game.h"

#include "contracts/scene_flow.h"
#include "engine/scene/node.h"

namespace boltara {

void PageInGame::OnAwake() {
  btnPause->RegisterOnClick([] { Services::Get<IPopupPause>().ShowPopup(); });
}

void PageInGame::Active(bool isActive) { GetNode().SetActive(isActive); }

}  // namespace boltara

/*
 * Opens the pause popup from its button, and carries out what others ask of the page through
 * IPageInGame.
 */
#include "features/level_flow/ui/page_in_game.h"

#include "contracts/scene_flow.h"
#include "engine/canvas/pictures_ahead.h"
#include "engine/core/global.h"
#include "engine/scene/node.h"

namespace boltara {

void PageInGame::OnAwake() {
  // The service is looked up at the tap, so it need not be registered when the page awakes.
  btnPause->RegisterOnClick([] { Services::Get<IPopupPause>().ShowPopup(); });
}

void PageInGame::Active(bool isActive) { GetNode().SetActive(isActive); }

void PageInGame::MakePicturesAhead() { Global<PicturesAhead>().AddDrawnUnder(GetNode()); }

}  // namespace boltara

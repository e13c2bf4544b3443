/*
 * Sends a tap on the play button to PlayGate::Play.
 */
#include "features/home/ui/tab_menu.h"

#include "features/lives/play_gate.h"

namespace boltara {

void TabMenu::OnCreate() {
  btnPlay->RegisterOnClick([] { PlayGate::Play(); });
}

}  // namespace boltara

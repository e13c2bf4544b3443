/*
 * Shows the time left while enabled, never below zero.
 */
#include "features/battle_pass/ui/bp_widgets.h"

#include <algorithm>

#include "engine/text/text.h"
#include "framework/helpers/time_helpers.h"

namespace boltara::BattlePass {

void BPTimer::OnEnable() {
  _updates = _Service->RegisterOnUpdateTime(*this, [this](int seconds) { Show(seconds); });
  // Drawn at once, so the text need not wait for the next update.
  Show(_Service->GetTimeRemain());
}

void BPTimer::Show(int seconds) {
  _TxtTimer->SetText(GameHelper::SecondToStringShort(std::max(seconds, 0)));
}

}  // namespace boltara::BattlePass

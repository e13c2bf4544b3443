#pragma once

#include <string>

#include "generated/DefineEventStruct.h"
#include "generated/DefineMLEventStruct.h"
#include "generated/DefineUserPropertiesStruct.h"

// The tracking plan as types: those made by tools/analytics_schema, and two that it cannot express.
// They are declarations only; what the game sends are the records of contracts/records.
namespace boltara::Analytics {

struct Feature_DDA_TRACK {};

struct Event_UI_TRACK {
  enum class ACTION_TYPE { NONE, _action };
  enum class ACTION_NAME { NONE, _click };
  enum class EVENT_NAME { ui_track };

  // The record that Create filled last.
  static Event_UI_TRACK& SharedEvent();
  static Event_UI_TRACK Create(std::string placement, std::string buttonName);
  Event_UI_TRACK SetPlacement(std::string text);
  Event_UI_TRACK SetButtonName(std::string text);

  EVENT_NAME eventName{};
  ACTION_TYPE action_type{};
  ACTION_NAME action_name{};
  std::string placement;
  std::string button_name;
};

}  // namespace boltara::Analytics

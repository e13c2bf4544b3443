/*
 * Builds the records of an offer or shop visit and measures durations for them. One shared
 * LastShow remembers the latest opening and the placement, so purchase actions can be made without
 * the show record, while End uses the time kept in the record itself.
 */
#include "contracts/records/event_iap_track.h"

#include <cmath>

#include "engine/core/global.h"
#include "engine/core/time.h"

namespace boltara {
namespace {

using Record = Event_IAP_TRACK;

struct LastShow {
  Record::PLACEMENT currentPlacement = Record::PLACEMENT::_popup;
  double open_time = 0;
};

Record Show(Record::PLACEMENT placement, EventText productId) {
  // One truncated reading goes to both places, so actions and End count from the same moment until
  // another show replaces the shared one.
  const double now = Global<LastShow>().open_time = std::trunc(Time::Real());
  return {.action_type = Record::ACTION_TYPE::_start,
          .action_name = Record::ACTION_NAME::_show,
          .placement = placement,
          .product_id = std::move(productId),
          .timeCreate = now};
}

}  // namespace

void Record::SetPlacement(PLACEMENT placement) { Global<LastShow>().currentPlacement = placement; }

// Leaves the shared placement alone, unlike ShowShop; later actions use whatever was stored last,
// or _popup if nothing was.
Record Record::ShowPopup(std::string productId) {
  return Show(PLACEMENT::_popup, std::move(productId));
}

Record Record::ShowShop() {
  SetPlacement(PLACEMENT::_shop);
  return Show(PLACEMENT::_shop, std::nullopt);
}

Record Record::CreateAction(std::string productId, ACTION_NAME actionName) {
  const LastShow& show = Global<LastShow>();
  return {.action_type = ACTION_TYPE::_action,
          .action_name = actionName,
          .placement = show.currentPlacement,
          .product_id = std::move(productId),
          .duration = WholeNumberText(Time::Real() - show.open_time)};
}

void Record::End() {
  action_type = ACTION_TYPE::_end;
  action_name = ACTION_NAME::_end;
  // Opened at 12.7 and closed at 20.5, the record holds 12 and the difference of 8.5 is sent as
  // "8".
  duration = WholeNumberText(Time::Real() - timeCreate);
  Track();
}

}  // namespace boltara

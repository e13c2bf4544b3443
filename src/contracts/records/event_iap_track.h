#pragma once

#include "contracts/records/event_tracking_base.h"

namespace boltara {

// A visit to the shop or to an offer. Send the show record, keep it, and End() it on closing.
struct Event_IAP_TRACK : Event_Tracking_Base<Event_IAP_TRACK> {
  enum class EVENT_NAME { iap_track };
  BOOST_DESCRIBE_NESTED_ENUM(EVENT_NAME, iap_track)
  enum class ACTION_TYPE { NONE, _action, _start, _end };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_TYPE, NONE, _action, _start, _end)
  enum class ACTION_NAME {
    NONE,
    _click_more,
    _purchase_error,
    _purchase_success,
    _show,
    _click_button_iap,
    _end
  };
  BOOST_DESCRIBE_NESTED_ENUM(ACTION_NAME, NONE, _click_more, _purchase_error, _purchase_success,
                             _show, _click_button_iap, _end)
  enum class PLACEMENT { NONE, _popup, _shop, _home };
  BOOST_DESCRIBE_NESTED_ENUM(PLACEMENT, NONE, _popup, _shop, _home)

  using Self = Event_IAP_TRACK;

  // The place to which the next purchase actions are attributed.
  static void SetPlacement(PLACEMENT placement);
  static Self ShowPopup(std::string productId);
  static Self ShowShop();
  static Self CreateAction(std::string productId, ACTION_NAME actionName);

  Self& SetErrorMessage(std::string text) { return Set(error_message, std::move(text)); }
  // Turns a show record into its end record, and sends that.
  void End();

  EVENT_NAME eventName{};
  ACTION_TYPE action_type{};
  ACTION_NAME action_name{};
  EventText type_shop;
  PLACEMENT placement{};
  EventText product_id, error_message, view_from, duration;
  // Not sent.
  double timeCreate = 0;
};
BOOST_DESCRIBE_STRUCT(Event_IAP_TRACK, (),
                      (eventName, action_type, action_name, type_shop, placement, product_id,
                       error_message, view_from, duration))

}  // namespace boltara

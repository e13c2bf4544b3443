#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "ui/theme/element.h"

namespace boltara {

// Says which button an element is: its node's name, by which tests find it, and its class. One of
//
//   FIELD(popup.btnRetry)              named after the field, of the field's class, and bound to it
//   "btnRetry"                         a VButton, unless the node has a button already
//   ButtonOf<SoundButton>("btnSound")  of that class
class ButtonId {
 public:
  // No button.
  ButtonId() = default;
  ButtonId(const char* name) : ButtonId(std::string(name)) {}
  ButtonId(std::string name);
  ButtonId(std::string name, Element::Step add) : _name(std::move(name)), _add(std::move(add)) {}

  template <class T>
  static ButtonId OfField(std::string_view expression, Ref<T>& field) {
    return {FieldName(expression), [&field](Node& node) { field = node.GetOrAdd<T>(); }};
  }

  explicit operator bool() const { return static_cast<bool>(_add); }

 private:
  friend Element Tappable(const ButtonId& id, Element look);

  static std::string FieldName(std::string_view expression);

  std::string _name;
  Element::Step _add;
};

#define FIELD(field) ::boltara::ButtonId::OfField(#field, field)

template <class T, class... Args>
ButtonId ButtonOf(std::string name, Args... args) {
  return {std::move(name), [args...](Node& node) { node.Add<T>(args...); }};
}

// Makes any element a button that is touched over its whole rectangle.
Element Tappable(const ButtonId& id, Element look);

// How often, since the start, a button's touch area has been measured against the least a finger
// needs. It is measured again only when the button's size or pose has changed.
int TouchAreaMeasures();

}  // namespace boltara

#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace boltara {

// An object of a template, used through one of its interfaces. What it holds may come from data and
// so be of the wrong kind; that fails when it is read, not when it is stored.
template <class TInterface, class TObject = Object>
class InterfaceReference {
 public:
  InterfaceReference() = default;
  InterfaceReference(std::nullptr_t) {}
  // From the object, or from the interface when that is on such an object; else it stays empty.
  template <class U>
    requires std::is_convertible_v<U*, TObject*> || std::is_convertible_v<U*, TInterface*>
  InterfaceReference(U* value) {
    if constexpr (std::is_convertible_v<U*, TObject*>) {
      underlyingValue = value;
    } else {
      underlyingValue = dynamic_cast<TObject*>(value);
    }
  }

  // Empty when nothing is held.
  TInterface* Value() const {
    TObject* object = underlyingValue.Get();
    if (!object) return nullptr;
    if (auto* value = dynamic_cast<TInterface*>(object)) return value;
    throw std::logic_error(fmt::format("{} needs to implement interface {}.", Describe(*object),
                                       TypeName<TInterface>()));
  }
  // Leaves what it held when the value is not such an object.
  void SetValue(TInterface* value) {
    if (!value) {
      underlyingValue = nullptr;
    } else if (auto* object = dynamic_cast<TObject*>(value)) {
      underlyingValue = object;
    } else {
      throw std::invalid_argument(
          fmt::format("{} needs to be of type {}.", TypeName(typeid(*value)), TypeName<TObject>()));
    }
  }
  operator TInterface*() const { return Value(); }

  TObject* UnderlyingValue() const { return underlyingValue.Get(); }
  void SetUnderlyingValue(TObject* object) { underlyingValue = object; }

  Ref<TObject> underlyingValue;

 private:
  static std::string Describe(const TObject& object) {
    return fmt::format("{} {}", TypeName(typeid(object)), object.InstanceId());
  }
};

}  // namespace boltara

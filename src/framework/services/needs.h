#pragma once

#include <type_traits>

#include "engine/scene/component.h"
#include "framework/services/services.h"

namespace boltara {

// Supplies a plain value, such as an enumeration, to the components that need one of that type.
template <class T>
class IValueProvider {
 public:
  virtual ~IValueProvider() = default;
  virtual T ProvidedValue() const = 0;
};

namespace detail {

template <class T>
decltype(auto) Dependency() {
  if constexpr (std::is_pointer_v<T>) {
    return Services::TryGet<std::remove_pointer_t<T>>();
  } else if constexpr (std::is_enum_v<T>) {
    return Services::Get<IValueProvider<T>>().ProvidedValue();
  } else {
    return Services::Get<T>();
  }
}

template <class T>
using DependencyType = std::conditional_t<std::is_scalar_v<T>, T, T&>;

}  // namespace detail

// Has a component's Init called with the registered services, once the template that it belongs to
// is complete and before its OnCreate. The services themselves may not have been created yet. A
// pointer marks one that may be missing:
//
//   class Box : public Component, public Needs<IGameCamera, IAudioService*> {
//     void Init(IGameCamera& camera, IAudioService* audio) override;
template <class... Dependencies>
class Needs : public IInjected {
 public:
  virtual void Init(detail::DependencyType<Dependencies>...) = 0;

 private:
  void Inject() final { Init(detail::Dependency<Dependencies>()...); }
};

}  // namespace boltara

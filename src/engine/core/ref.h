#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/object.h"

namespace boltara {

// An empty Ref, or a destroyed component's node, was used.
class MissingObjectError : public std::runtime_error {
 public:
  MissingObjectError() : std::runtime_error("Used an object that is missing or destroyed") {}
};

class RefBase;

// While one exists it notes every Ref that is copied, so that those which point at a copied object
// can be turned to its copy. This is how a cloned subtree comes to refer to itself.
class RefRemapper {
 public:
  RefRemapper();
  RefRemapper(const RefRemapper&) = delete;
  ~RefRemapper();

  void Add(const Object& original, Object& copy) { _copies[&original] = &copy; }
  void Apply();

 private:
  friend class RefBase;
  static inline RefRemapper* _current = nullptr;

  RefRemapper* _outer;
  std::unordered_map<const Object*, Object*> _copies;
  std::unordered_set<RefBase*> _refs;
};

class RefBase {
 protected:
  RefBase() = default;
  RefBase(void* target, const Object* object);
  RefBase(void* target, const RefBase& sameObject)
      : _target(target), _lifetime(sameObject._lifetime) {}
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase&);
  ~RefBase();

  void* Target() const { return _lifetime && _lifetime->object ? _target : nullptr; }
  void* RequireTarget() const;
  // Null for a Ref that was never given a target.
  const std::shared_ptr<const Lifetime>& TargetLifetime() const { return _lifetime; }

 private:
  friend class RefRemapper;

  void* _target = nullptr;
  std::shared_ptr<const Lifetime> _lifetime;
};

// A handle that reads as empty once its target is destroyed; using an empty one throws. T is an
// Object or an interface of one.
template <class T>
class Ref : RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : RefBase(const_cast<std::remove_const_t<T>*>(target), AsObject(target)) {}

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other)
      : RefBase(const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.Get())), other) {}

  T* Get() const { return static_cast<T*>(Target()); }
  using RefBase::TargetLifetime;
  T* operator->() const { return static_cast<T*>(RequireTarget()); }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Target() != nullptr; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  template <class U>
  friend class Ref;

  static const Object* AsObject(T* target) { return dynamic_cast<const Object*>(target); }
};

}  // namespace boltara

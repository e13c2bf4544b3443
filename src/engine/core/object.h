#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace boltara {

class Object;

// What is left of an object once it has gone; handles keep this rather than the object.
struct Lifetime {
  Object* object = nullptr;  // Null once destroyed.
};

// Anything that a Ref can point at and that can own subscriptions and tweens. A copy is a new
// object with an identity of its own.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique within the run, and rising in order of creation.
  int InstanceId() const { return _instanceId; }
  bool IsDestroyed() const { return _lifetime->object == nullptr; }
  const std::shared_ptr<Lifetime>& GetLifetime() const { return _lifetime; }

  // How many objects are in memory.
  static int Count();

 protected:
  // Empties every handle, though the memory may stay for a while.
  void MarkDestroyed() { _lifetime->object = nullptr; }

 private:
  std::shared_ptr<Lifetime> _lifetime;
  int _instanceId;
};

// The name of a type without its namespace: "PopupPause".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace boltara

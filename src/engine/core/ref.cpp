/*
 * Ties handles to the Lifetime of their target and turns copied handles to copied objects. While a
 * RefRemapper is current, copy construction notes the new handle and destruction drops it. Apply
 * then redirects the handles whose target was paired with a copy through Add.
 */
#include "engine/core/ref.h"

#include <utility>

namespace boltara {

// Remappers nest like a stack, so they must be destroyed in reverse order of making.
RefRemapper::RefRemapper() : _outer(std::exchange(_current, this)) {}

RefRemapper::~RefRemapper() { _current = _outer; }

void RefRemapper::Apply() {
  for (RefBase* ref : _refs) {
    if (!ref->Target()) continue;
    const auto found = _copies.find(ref->_lifetime->object);
    if (found == _copies.end()) continue;
    // The copy has the original's type, so the base that the Ref points at lies at the same offset.
    const auto [original, copy] = *found;
    // If the original is at 1000 and the Ref points at 1016, a copy at 5000 gives 5016.
    const auto offset = static_cast<char*>(ref->_target) - reinterpret_cast<const char*>(original);
    ref->_target = reinterpret_cast<char*>(copy) + offset;
    ref->_lifetime = copy->GetLifetime();
  }
}

RefBase::RefBase(void* target, const Object* object) : _target(target) {
  if (target && !object) throw std::logic_error("A Ref can only point at an Object");
  if (object) _lifetime = object->GetLifetime();
}

RefBase::RefBase(const RefBase& other) : _target(other._target), _lifetime(other._lifetime) {
  if (RefRemapper::_current) RefRemapper::_current->_refs.insert(this);
}

RefBase& RefBase::operator=(const RefBase&) = default;

RefBase::~RefBase() {
  // A handle that dies before Apply must leave the set, or Apply would follow a dangling pointer.
  if (RefRemapper::_current) RefRemapper::_current->_refs.erase(this);
}

void* RefBase::RequireTarget() const {
  if (void* target = Target()) return target;
  throw MissingObjectError();
}

}  // namespace boltara

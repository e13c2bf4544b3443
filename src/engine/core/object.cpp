/*
 * Gives each object a number and a Lifetime record that can outlast it, and shortens type names
 * for reading.
 */
#include "engine/core/object.h"

#include <cxxabi.h>
#include <cstdlib>
#include <string_view>

namespace boltara {
namespace {

// Not in Global<T>(): objects are still being destroyed while that is cleared.
int lastInstanceId = 0;
int objectCount = 0;

}  // namespace

Object::Object() : _lifetime(std::make_shared<Lifetime>(this)), _instanceId(++lastInstanceId) {
  ++objectCount;
}

Object::~Object() {
  // Handles share the Lifetime, so it must read as empty before the memory goes.
  MarkDestroyed();
  --objectCount;
}

int Object::Count() { return objectCount; }

std::string TypeName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence free; on failure it is null and the raw
  // name serves.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string_view name = readable ? readable.get() : type.name();
  // Looks only before the first '<', so a::B<c::D> becomes B<c::D> and not D>.
  const size_t scope = name.substr(0, name.find('<')).rfind("::");
  return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}  // namespace boltara

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace boltara {

// The known implementations of an interface, in the order in which their modules added them.
class InterfaceFinder {
 public:
  template <class T, std::derived_from<T> Implementation>
  static void Add() {
    Global<List<T>>().push_back(
        {TypeName<Implementation>(), [] { return std::make_unique<Implementation>(); }});
  }

  // Their type names.
  template <class T>
  static std::vector<std::string> FindImplementations() {
    std::vector<std::string> names;
    for (const auto& entry : Global<List<T>>()) names.push_back(entry.name);
    return names;
  }

  // One of each; one that cannot be made is logged and left out.
  template <class T>
  static std::vector<std::unique_ptr<T>> CreateInstances() {
    std::vector<std::unique_ptr<T>> instances;
    for (const auto& entry : Global<List<T>>()) {
      try {
        instances.push_back(entry.create());
      } catch (const std::exception& error) {
        Log::Error("Failed to create instance of {}: {}", entry.name, error.what());
      }
    }
    return instances;
  }

 private:
  template <class T>
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<T>()> create;
  };
  template <class T>
  using List = std::vector<Entry<T>>;
};

}  // namespace boltara

#pragma once

namespace boltara {

// Marks a UI element through which screws can be tapped.
class IIgnoreClick {
 public:
  virtual ~IIgnoreClick() = default;
};

}  // namespace boltara

#pragma once

namespace boltara {

class Level;

// A scene component that follows the level: each active one is handed it when it has been built.
class ILevelImplement {
 public:
  virtual ~ILevelImplement() = default;

  virtual void SetLevel(Level& level) = 0;
};

}  // namespace boltara

#pragma once

#include "engine/core/object.h"

namespace boltara {

// Designer data that is loaded by name; see Configs. A subclass lists its fields in a
// BOOST_DESCRIBE_STRUCT line.
class GameConfig : public Object {
 protected:
  // The fields have been read: the place to index or check them. A JsonError thrown here marks
  // the file as damaged.
  virtual void OnLoaded() {}

 private:
  friend class Configs;
};

// A configuration that lists pictures or other assets.
class AssetsConfig : public GameConfig {};

}  // namespace boltara

#pragma once

#include <string>

#include <boost/describe.hpp>

namespace boltara {

class ScriptableBase;

// One row of the table that binds remote keys to value assets.
struct RemoteConfigData {
  // Null when the row names no asset.
  ScriptableBase* Asset() const;

  std::string key;
  // The value asset's name.
  std::string value;
};
BOOST_DESCRIBE_STRUCT(RemoteConfigData, (), (key, value))

}  // namespace boltara

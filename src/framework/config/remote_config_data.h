#pragma once

#include <string>
#include <vector>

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

// The rows that features bring from their own folders, in their Install(). They follow the rows of
// the settings asset, which win where both name one key.
class RemoteBindings {
 public:
  static void Add(std::string key, std::string asset);
  static const std::vector<RemoteConfigData>& Added();
};

}  // namespace boltara

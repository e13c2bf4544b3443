#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

namespace boltara {

// Which builds the operators still allow.
struct VersionConfig {
  // The record for the running build. Its JSON goes to the clipboard and the log.
  static VersionConfig GetDefaultConfig();

  bool LocksOut(std::string_view version) const;

  std::string minVersion;
  // The newest published; the game does not read it.
  std::string currentVersion;
  bool forceUpdate = false;
};
BOOST_DESCRIBE_STRUCT(VersionConfig, (), (minVersion, currentVersion, forceUpdate))

}  // namespace boltara

#pragma once

#include <boost/describe.hpp>
#include <string>

namespace boltara {

class DataFolder;

enum class DeviceFamily { Android, iOS, macOS };
BOOST_DESCRIBE_ENUM(DeviceFamily, Android, iOS, macOS)

// What the game may know about the device. This class describes an imaginary one that is the same
// everywhere, so that runs can be compared.
class Device {
 public:
  virtual ~Device() = default;

  // The game's own, as "1.0.0".
  static std::string AppVersion();
  // By which the store knows the game.
  static std::string AppId() { return "com.example.boltara3d"; }

  virtual std::string OperatingSystem() const { return "Virtual OS"; }
  virtual std::string Model() const { return "Virtual device"; }
  // 32 hexadecimal digits that stay the same for an installation.
  virtual std::string Id() const { return "0123456789abcdef0123456789abcdef"; }
  // Whose store and tokens apply. Follows "device": {"family"} of the service settings.
  virtual DeviceFamily Family() const;
  // Follows "network": {"reachable"} of the service settings.
  virtual bool IsNetworkReachable() const;
};

bool RunsOnIos();

// Chooses between the two forms of a token or an id.
template <class T>
T& ForDevice(T& android, T& ios) {
  return RunsOnIos() ? ios : android;
}

// The computer that the game runs on. Its id is drawn once and kept in the data folder.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(const DataFolder& folder);

  std::string OperatingSystem() const override { return _system; }
  std::string Model() const override { return _model; }
  std::string Id() const override { return _id; }

 private:
  std::string _system;
  std::string _model;
  std::string _id;
};

}  // namespace boltara

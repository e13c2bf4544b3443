#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace boltara {

// The device's time zone ("Pacific/Auckland") while it lives, and the one before it afterwards.
class TimeZoneForTest {
 public:
  explicit TimeZoneForTest(const std::string& zone) {
    if (const char* before = std::getenv("TZ")) _before = before;
    Set(zone);
  }
  ~TimeZoneForTest() {
    if (_before) {
      setenv("TZ", _before->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  TimeZoneForTest(const TimeZoneForTest&) = delete;
  TimeZoneForTest& operator=(const TimeZoneForTest&) = delete;

  static void Set(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    tzset();
  }

 private:
  std::optional<std::string> _before;
};

}  // namespace boltara

/*
 * Declares the SDK's log levels and two static front ends, one with an optional tag and one that
 * fixes the tag for advertisements.
 */
#pragma once

#include <optional>
#include <string_view>

#include <boost/describe.hpp>

namespace boltara::ostra {

// The order is part of the filter: a message passes if its level is not above the configured one,
// so a new level must go in at its rank.
enum class ELogLevel { Error, Warning, Info, Silly };
BOOST_DESCRIBE_ENUM(ELogLevel, Error, Warning, Info, Silly)

// The SDK's way to the engine log: "[tag] message", if OstraSetting lets the level through.
class Debugger {
 public:
  using Tag = std::optional<std::string_view>;

  // Info when there is no OstraSetting asset.
  static ELogLevel LogLevel();

  static void LogError(std::string_view message, Tag tag = {});
  static void LogWarning(std::string_view message, Tag tag = {});
  static void LogInfo(std::string_view message, Tag tag = {});
  static void LogSilly(std::string_view message, Tag tag = {});
};

// Adds no filter of its own; its messages obey the same level as the others.
class AdDebugger {
 public:
  static constexpr std::string_view DEBUG_TAG = "Ads";

  static void LogError(std::string_view message) { Debugger::LogError(message, DEBUG_TAG); }
  static void LogWarning(std::string_view message) { Debugger::LogWarning(message, DEBUG_TAG); }
  // This is the Info level, despite the shorter name.
  static void Log(std::string_view message) { Debugger::LogInfo(message, DEBUG_TAG); }
  static void LogSilly(std::string_view message) { Debugger::LogSilly(message, DEBUG_TAG); }
};

}  // namespace boltara::ostra

/*
 * Filters the SDK's messages by the configured level, puts the tag in front and hands them to the
 * engine log.
 */
#include "ostra/core/debugger.h"

#include "engine/core/log.h"
#include "ostra/core/ostra_setting.h"

namespace boltara::ostra {
namespace {

void Write(ELogLevel level, LogLevel engineLevel, std::string_view message, Debugger::Tag tag) {
  // Levels grow from Error, 0, to Silly, 3. With Info, 2, a warning (1) passes and a silly message
  // (3) is dropped; an error passes at each setting.
  if (Debugger::LogLevel() < level) return;
  Log::Write(engineLevel, tag ? fmt::format("[{}] {}", *tag, message) : std::string(message));
}

}  // namespace

ELogLevel Debugger::LogLevel() {
  // IsExist is asked first because Instance logs a line of its own when the asset is missing.
  return OstraSetting::IsExist() ? OstraSetting::Instance()->logLevel : ELogLevel::Info;
}

void Debugger::LogError(std::string_view message, Tag tag) {
  Write(ELogLevel::Error, LogLevel::Error, message, tag);
}

void Debugger::LogWarning(std::string_view message, Tag tag) {
  Write(ELogLevel::Warning, LogLevel::Warning, message, tag);
}

void Debugger::LogInfo(std::string_view message, Tag tag) {
  Write(ELogLevel::Info, LogLevel::Info, message, tag);
}

// Written at the engine's Info level, so only the check in Write tells the two apart.
void Debugger::LogSilly(std::string_view message, Tag tag) {
  Write(ELogLevel::Silly, LogLevel::Info, message, tag);
}

}  // namespace boltara::ostra

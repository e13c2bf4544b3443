/*
 * Turns a call into one JSON entry, appends it to the file if a path is set, and then raises it to
 * the listeners. _size tracks the file's length; both the rotation and the repair after a failed
 * write rely on it.
 */
#include "platform/journal.h"

#include <filesystem>
#include <utility>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace boltara {

void Journal::WriteTo(std::string path) {
  _path = std::move(path);
  std::error_code missing;
  // An existing file is continued, so its length counts towards the limit.
  const std::size_t size = std::filesystem::file_size(_path, missing);
  _size = missing ? 0 : size;
}

void Journal::Record(std::string_view service, std::string_view call, const Json& details) {
  Json entry = Json::Object({{"frame", Time::Frame()}, {"service", service}, {"call", call}});
  for (const auto& [name, value] : details.Members()) entry.Set(name, value);
  if (!_path.empty()) Append(entry.Dump() + '\n');
  onEntry.Raise(entry);
}

void Journal::Append(const std::string& line) {
  // Checked before writing, so the line that would pass 4194304 bytes opens the new file.
  if (_size + line.size() > kRotateBytes) {
    std::error_code ignored;
    std::filesystem::rename(_path, _path + ".1", ignored);
    _size = 0;
  }
  if (AppendToFile(_path, line)) {
    _size += line.size();
    return;
  }
  // Half a line would spoil the next one too.
  std::error_code ignored;
  std::filesystem::resize_file(_path, _size, ignored);
  // The exchange lets only the first failure be logged.
  if (!std::exchange(_hasFailed, true)) Log::Info("The journal {} is missing lines", _path);
}

}  // namespace boltara

#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

namespace boltara {
namespace {

bool IsFullOrReadOnly(const std::error_code& failure) {
  return failure.value() == ENOSPC || failure.value() == EDQUOT || failure.value() == EROFS;
}

}  // namespace

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
  // A limit on the size of files must fail a write, as a full disk does, and not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::error_code failure;
  std::filesystem::create_directories(_path, failure);
  if (IsFullOrReadOnly(failure)) return;
  // The lock is on the folder itself: that works on a read-only disk, and a crash leaves nothing.
  _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_lock < 0) {
    throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", _path,
                                         failure ? failure.message() : std::strerror(errno)));
  }
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_lock);
    throw std::runtime_error(
        fmt::format("Another copy of the game is already running on {}", _path));
  }
}

DataFolder::~DataFolder() {
  if (_lock >= 0) close(_lock);
}

// Not SDL_GetPrefPath, which gives no path when it cannot make the folder.
std::string DataFolder::DefaultPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fmt::format("{}/boltara", data);
  if (const char* home = std::getenv("HOME")) return fmt::format("{}/.local/share/boltara", home);
  throw std::runtime_error("No folder for saved games: HOME is not set (try --data)");
}

std::string DataFolder::PathOf(std::string_view fileName) const {
  return std::filesystem::path(_path) / fileName;
}

}  // namespace boltara

#include "platform/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

namespace boltara {

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
  std::error_code failure;
  std::filesystem::create_directories(_path, failure);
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

DataFolder::~DataFolder() { close(_lock); }

std::string DataFolder::DefaultPath() {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "boltara"), &SDL_free);
  if (!path) throw std::runtime_error(fmt::format("No folder for saved games: {}", SDL_GetError()));
  return path.get();
}

std::string DataFolder::PathOf(std::string_view fileName) const {
  return std::filesystem::path(_path) / fileName;
}

}  // namespace boltara

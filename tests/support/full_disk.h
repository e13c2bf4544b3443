#pragma once

#include <sys/resource.h>

#include <csignal>

namespace boltara {

// While one exists no file can grow past a size, as on a full disk.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes = 0) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_before);
    const rlimit limit{bytes, _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  void (*_handler)(int);
  rlimit _before{};
};

}  // namespace boltara

/*
 * Starts boltara-drive with one end of a socket pair as both its input and its output, and trades
 * lines of JSON with it over the other end.
 */
#include "stress/drive_process.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace boltara {

DriveProcess::DriveProcess(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), BOLTARA_DRIVE);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw std::runtime_error("Cannot make a socket pair");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 lose the close-on-exec flag, so the child keeps these two and neither
  // original end.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int failure = posix_spawn(&_id, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this end held open here, Receive would wait for ever on a dead child instead of reading
  // the end of the stream.
  close(ends[1]);
  _socket = ends[0];
  if (failure == 0) return;
  close(_socket);
  throw std::runtime_error("Cannot start " + arguments[0]);
}

DriveProcess::~DriveProcess() {
  kill(_id, SIGKILL);
  // Without the wait the killed child would stay behind as a zombie.
  waitpid(_id, nullptr, 0);
  close(_socket);
}

void DriveProcess::Send(const Json& command) {
  const std::string line = command.Dump() + '\n';
  // MSG_NOSIGNAL turns a write to a dead child into an error, where a SIGPIPE would by default end
  // the test process.
  if (send(_socket, line.data(), line.size(), MSG_NOSIGNAL) != std::ssize(line)) {
    throw std::runtime_error("boltara-drive does not take " + line);
  }
}

Json DriveProcess::Receive() {
  std::string line;
  // Reading one byte at a time leaves the start of the next answer in the socket.
  for (char letter = 0; letter != '\n'; line += letter) {
    if (read(_socket, &letter, 1) != 1) throw std::runtime_error("boltara-drive has died");
  }
  return Json::Parse(line);
}

}  // namespace boltara

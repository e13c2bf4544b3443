/*
 * Reads and writes whole files through C streams and reports failure by the return value.
 */
#include "engine/assets/files.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace boltara {
namespace {

bool Write(const std::string& path, std::string_view text, const char* mode) {
  std::FILE* file = std::fopen(path.c_str(), mode);
  if (!file) return false;
  // The text goes out as one item, so a partial write counts as a failure. Empty text is exempt,
  // since fwrite returns 0 for it.
  const bool written = text.empty() || std::fwrite(text.data(), text.size(), 1, file) == 1;
  // Closing comes first: it must happen after a failed write too, and it flushes, so its own error
  // counts.
  return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) return std::nullopt;
  std::string text;
  std::array<char, 16384> block;
  while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get())) {
    text.append(block.data(), size);
  }
  // A zero from fread means the end or an error; ferror tells them apart.
  if (std::ferror(file.get())) return std::nullopt;
  return text;
}

bool WriteFile(const std::string& path, std::string_view text) {
  // A full disk or a crash halfway through must leave the old contents, not half of the new.
  const std::string draft = path + ".new";
  std::error_code failure;
  if (Write(draft, text, "wb")) {
    std::filesystem::rename(draft, path, failure);
    if (!failure) return true;
  }
  std::filesystem::remove(draft, failure);
  return false;
}

bool AppendToFile(const std::string& path, std::string_view text) {
  return Write(path, text, "ab");
}

}  // namespace boltara

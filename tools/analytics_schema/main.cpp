/*
 * Reads the three tracking plans named on the command line and writes the headers generated from
 * them into the folder named last. The exit status is 2 for a wrong number of arguments and 1 when
 * reading, generating or writing throws.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "analytics_schema/struct_generator.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream file(path);
  // Flushing here brings a late failure, such as a full disk, into the check; the destructor would
  // swallow it.
  if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 5) {
    std::cerr << "usage: boltara-analytics-schema EVENTS USER_PROPERTIES ML_EVENTS OUTPUT_FOLDER\n";
    return 2;
  }
  const boltara::Analytics::StructGenerator generator{Read(argv[1]), Read(argv[2]), Read(argv[3])};
  const fs::path folder = argv[4];
  fs::create_directories(folder);
  // All the headers are generated before the first is written, so a malformed plan leaves earlier
  // output as it was.
  for (const auto& [name, contents] : generator.GenerateStruct()) Write(folder / name, contents);
} catch (const std::exception& error) {
  std::cerr << "boltara-analytics-schema: " << error.what() << '\n';
  return 1;
}

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole files by path, for what lies outside the assets folder.
namespace boltara {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Both make the file when it is missing, and answer whether all of the text was written. A failed
// WriteFile leaves the file as it was.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view text);
[[nodiscard]] bool AppendToFile(const std::string& path, std::string_view text);

}  // namespace boltara

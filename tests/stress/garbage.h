#pragma once

#include <optional>
#include <string>
#include <vector>

namespace boltara {

// One way to spoil a stored or remote text.
struct Garbage {
  const char* name;
  std::string (*spoil)(const std::string& sound);
};

std::vector<Garbage> KindsOfGarbage();

// The members of a stored record, and theirs in turn, each as the names on its way ("bots",
// "[0]", "score"); of a list, its first item stands for the others. None for a text that is no
// JSON object.
using FieldPath = std::vector<std::string>;
std::vector<FieldPath> FieldsOf(const std::string& sound);
std::string ToString(const FieldPath& path);
// The record with that one field spoilt, all else sound; nothing where the kind does not make a
// JSON value (a cut-off text).
std::optional<std::string> SpoilField(const std::string& sound, const FieldPath& path,
                                      const Garbage& garbage);

}  // namespace boltara

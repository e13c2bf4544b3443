/*
 * Reads a folder of JSON pages into one RecipeBook, and puts the file's path in front of any error
 * met in a page.
 */
#include "synth/recipe.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace boltara::synth {

// A key that the JSON leaves out keeps the default from the struct.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Voice, partials, noise, attack, release)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Track, voice, notes, step, at, gain, slide, repeat)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Recipe, tracks, peak, room, loop)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RecipeBook, voices, sounds)

RecipeBook RecipeBook::Read(const std::string& folder) {
  RecipeBook book;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    try {
      auto page = nlohmann::json::parse(std::ifstream(file.path())).get<RecipeBook>();
      book.voices.merge(page.voices);
      book.sounds.merge(page.sounds);
      // merge leaves behind the names that the book already has, so a sound still in the page was
      // defined before.
      if (!page.sounds.empty()) throw std::runtime_error(page.sounds.begin()->first + " twice");
    } catch (const std::exception& error) {
      throw std::runtime_error(file.path().string() + ": " + error.what());
    }
  }
  return book;
}

}  // namespace boltara::synth

/*
 * Renders the sounds of a recipe folder into WAV files named after them. The first failure ends
 * the run with exit code 1, and files already written stay.
 */
#include <cstdio>
#include <filesystem>

#include "synth/render.h"

using namespace boltara::synth;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: boltara-synth RECIPE_FOLDER OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  // Tells the error message which sound, or which stage, was under way.
  std::string doing = "reading the recipes";
  try {
    const RecipeBook book = RecipeBook::Read(argv[1]);
    const std::filesystem::path output = argv[2];
    std::filesystem::create_directories(output);
    for (const auto& [name, recipe] : book.sounds) {
      doing = name;
      WriteWav(output / (name + ".wav"), Render(recipe, book));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "boltara-synth: %s: %s\n", doing.c_str(), error.what());
    return 1;
  }
}

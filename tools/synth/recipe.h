#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace boltara::synth {

// An instrument: sine waves and a band of noise, each dying away at its own rate.
struct Voice {
  // Each is {multiple of the note's frequency, loudness, seconds to fall to a third}.
  std::vector<std::array<float, 3>> partials;
  // {loudness, seconds to fall to a third, narrowness of the band around the note}.
  std::array<float, 3> noise{0, 1, 1};
  float attack = 0.002f;
  // The fade after the note's written length.
  float release = 0.3f;
};

// A line of notes, one to a step: "C5", a chord "C4+E4", a rest "." or "-" to hold the last.
// Bars may be set off with "|".
struct Track {
  std::string voice;
  std::string notes;
  float step = 0.1f;
  float at = 0;
  float gain = 1;
  // Semitones by which each note glides over its length.
  float slide = 0;
  int repeat = 1;
};

struct Recipe {
  std::vector<Track> tracks;
  // The loudest sample; well under 1, since sounds are mixed.
  float peak = 0.4f;
  // How much reverberation.
  float room = 0;
  // For music: the length in seconds, past which tails wrap round to the start.
  float loop = 0;
};

struct RecipeBook {
  // Every JSON file in the folder adds its "voices" and "sounds". Errors name the file.
  static RecipeBook Read(const std::string& folder);

  std::map<std::string, Voice> voices;
  std::map<std::string, Recipe> sounds;
};

}  // namespace boltara::synth

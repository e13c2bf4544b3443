/*
 * Turns a recipe into samples and saves them as WAV.
 */
#pragma once

#include <string>
#include <vector>

#include "synth/recipe.h"

namespace boltara::synth {

inline constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

// Throws on an unknown voice, a malformed note or silence.
Samples Render(const Recipe& recipe, const RecipeBook& book);
// 16 bits, one channel.
void WriteWav(const std::string& path, const Samples& samples);

}  // namespace boltara::synth

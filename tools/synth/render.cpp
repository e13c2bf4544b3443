/*
 * Synthesizes sounds from recipes and stores them as WAV files. Render turns each track's text
 * into timed notes, and adds each note's sine waves and noise, shaped by its voice, into one
 * growing mix. Room, loop and loudness are then worked on the whole mix, in an order that matters.
 * Failures are thrown as exceptions.
 */
#include "synth/render.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>

namespace boltara::synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// In hertz. It lies below half the sample rate, 22050, above which a sine would fold back as a
// lower, false tone.
constexpr float kHighestPartial = 15000;
constexpr float kReverbTail = 1.2f;
constexpr float kInaudible = 0.002f;
constexpr size_t kFadeOutSamples = 256;

size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Start and length are in seconds, and the length leaves out the release.
struct Note {
  float frequency;
  float start;
  float length;
};

// "A4", "F#5", "Bb3".
float Frequency(const std::string& name) {
  // The spaces stand for the black keys, so a letter's position is its distance from C in
  // semitones: E is 4, F is 5, A is 9.
  const size_t letter = std::string_view("C D EF G A B").find(name.at(0));
  if (letter == std::string_view::npos) throw std::runtime_error("not a note: " + name);
  const int accidental = name.at(1) == '#' ? 1 : name.at(1) == 'b' ? -1 : 0;
  const int octave = std::stoi(name.substr(accidental ? 2 : 1));
  // A4 gives an exponent of 0 and so 440. C5 gives -9 / 12 + 1 = 0.25, about 523.25.
  return 440 * std::exp2((static_cast<int>(letter) + accidental - 9) / 12.0f + (octave - 4));
}

std::vector<Note> ReadNotes(const Track& track) {
  std::vector<Note> notes;
  // Index of the first note of the latest word, so that "-" lengthens a whole chord. With a step
  // of 0.1, "C4+E4 -" gives two notes of 0.2 seconds. After a rest it equals the size, and "-"
  // lengthens nothing.
  size_t sounding = 0;
  int steps = 0;
  for (int pass = 0; pass < track.repeat; ++pass) {
    std::istringstream line(track.notes);
    for (std::string word; line >> word;) {
      if (word == "|") continue;
      // The step count runs on through the repeats, so each pass follows the one before.
      const float start = track.at + steps++ * track.step;
      if (word == "-") {
        for (size_t i = sounding; i < notes.size(); ++i) notes[i].length += track.step;
        continue;
      }
      sounding = notes.size();
      std::istringstream chord(word == "." ? "" : word);
      for (std::string name; std::getline(chord, name, '+');) {
        notes.push_back({Frequency(name), start, track.step});
      }
    }
  }
  return notes;
}

// The factor on the frequency from one sample to the next.
double GlideRate(const Note& note, float slide) {
  // A slide of 12 multiplies the frequency by 2 over the note's length.
  return std::exp2(slide / 12.0 / (note.length * kSampleRate));
}

// The sine is the imaginary part of a complex number that turns and shrinks by one multiplication
// per sample. It ends early once the amplitude is down to 0.00001.
void AddPartial(Samples& out, const Note& note, float slide, const std::array<float, 3>& partial) {
  const auto [ratio, gain, decay] = partial;
  if (note.frequency * ratio > kHighestPartial) return;
  double angle = kTurn * note.frequency * ratio / kSampleRate;
  // After decay seconds these factors multiply to 1/e, about 0.37.
  const double fade = std::exp(-1.0 / (decay * kSampleRate));
  const double glide = GlideRate(note, slide);
  // The glide stops at the written length, and the release holds the pitch reached. Without a
  // slide the step stays constant.
  const size_t glideEnd = slide == 0 ? 0 : ToSamples(note.length);
  std::complex<double> wave = gain;
  std::complex<double> step = std::polar(fade, angle);
  for (size_t i = 0; i < out.size() && std::norm(wave) > 1e-10; ++i) {
    out[i] += static_cast<float>(wave.imag());
    wave *= step;
    if (i < glideEnd) step = std::polar(fade, angle *= glide);
  }
}

void AddNoise(Samples& out, const Note& note, float slide, const std::array<float, 3>& noise) {
  const auto [gain, decay, narrowness] = noise;
  if (gain == 0) return;
  // Seeding from the note's start makes the noise the same on each rendering.
  std::minstd_rand random(ToSamples(note.start) + 1);
  const double fade = std::exp(-1.0 / (decay * kSampleRate));
  const double glide = GlideRate(note, slide);
  double tuning = kTurn * note.frequency / kSampleRate;
  double level = gain, low = 0, band = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // A resonant band-pass, which stays stable while its tuning is under 1.
    const double white = random() * 2.0 / std::minstd_rand::max() - 1;
    // The limit is reached at about 6317 Hz; for higher notes the noise band stays there.
    const double f = std::min(tuning, 0.9);
    low += f * band;
    band += f * (white - low - band / std::max(narrowness, 1.0f));
    out[i] += static_cast<float>(band * (level *= fade));
    if (i < ToSamples(note.length)) tuning *= glide;
  }
}

void AddNote(Samples& mix, const Note& note, const Track& track, const Voice& voice) {
  Samples sound(ToSamples(note.length + voice.release));
  for (const auto& partial : voice.partials) AddPartial(sound, note, track.slide, partial);
  AddNoise(sound, note, track.slide, voice.noise);

  const size_t start = ToSamples(note.start);
  // The mix only grows here, so notes may come in any order and overlap.
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) {
    const float rise = std::min(1.0f, i / (voice.attack * kSampleRate));
    // Stays at 1 until the release begins. Being squared below, it leaves a quarter of the
    // loudness halfway through the release.
    const float fall = std::min(1.0f, (sound.size() - i) / (voice.release * kSampleRate));
    mix[start + i] += sound[i] * rise * fall * fall * track.gain;
  }
}

// Damped echoes of unrelated lengths.
void AddRoom(Samples& mix, float amount) {
  constexpr float kFeedback = 0.72f;
  constexpr float kDamping = 0.35f;
  // Room for the echoes to die away after the last note.
  mix.resize(mix.size() + ToSamples(kReverbTail));
  // The delay lines are fed from this copy, so they do not echo one another.
  const Samples dry = mix;
  for (const size_t length : {1051, 1327, 1621, 1913, 2251, 2663}) {
    Samples line(length);
    float damped = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      // This slot holds what was stored length samples ago. It has to be read before the new value
      // overwrites it below.
      float& echo = line[i % length];
      // A low-pass filter: each time round, an echo loses more of its treble.
      damped += (echo - damped) * (1 - kDamping);
      mix[i] += damped * amount / 3;
      echo = dry[i] + damped * kFeedback;
    }
  }
}

void WrapIntoLoop(Samples& mix, size_t length) {
  // Tails are added to the start rather than cut, so the loop joins up: with a length of 4, sample
  // 9 lands on 1.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

void ScaleToPeak(Samples& mix, float peak) {
  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Also catches an empty mix, and prevents a division by zero below.
  if (loudest == 0) throw std::runtime_error("it is silent");
  for (float& sample : mix) sample *= peak / loudest;
}

// Drops the quiet end, then fades the last 256 samples down to exactly zero, so that the sound
// does not end in a click.
void TrimTail(Samples& mix) {
  while (mix.size() > kFadeOutSamples && std::abs(mix.back()) < kInaudible) mix.pop_back();
  for (size_t i = 0; i < std::min(kFadeOutSamples, mix.size()); ++i) {
    mix[mix.size() - 1 - i] *= static_cast<float>(i) / kFadeOutSamples;
  }
}

}  // namespace

Samples Render(const Recipe& recipe, const RecipeBook& book) {
  Samples mix;
  for (const Track& track : recipe.tracks) {
    const auto voice = book.voices.find(track.voice);
    if (voice == book.voices.end()) throw std::runtime_error("unknown voice: " + track.voice);
    for (const Note& note : ReadNotes(track)) AddNote(mix, note, track, voice->second);
  }
  // Echoes come before wrapping, so that they wrap too. Scaling follows, since wrapped tails can
  // raise the peak. Trimming comes last, as its threshold is absolute, and spares loops, whose
  // length must stay exact.
  if (recipe.room > 0) AddRoom(mix, recipe.room);
  if (recipe.loop > 0) WrapIntoLoop(mix, ToSamples(recipe.loop));
  ScaleToPeak(mix, recipe.peak);
  if (recipe.loop == 0) TrimTail(mix);
  return mix;
}

void WriteWav(const std::string& path, const Samples& samples) {
  std::string bytes;
  // Appends the lowest bytes of a value, least significant first, as WAV demands.
  const auto number = [&bytes](size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  constexpr int kHeaderRest = 36, kFormatSize = 16, kSampleBytes = 2;
  bytes += "RIFF";
  // Counts the bytes after this field: 44100 samples make 88200 bytes of data, and 88236 here.
  number(kHeaderRest + samples.size() * kSampleBytes, 4);
  bytes += "WAVEfmt ";
  number(kFormatSize, 4);
  number(1, 2);  // Uncompressed.
  number(1, 2);  // One channel.
  number(kSampleRate, 4);
  number(size_t{kSampleRate} * kSampleBytes, 4);
  number(kSampleBytes, 2);
  number(size_t{kSampleBytes} * 8, 2);
  bytes += "data";
  number(samples.size() * kSampleBytes, 4);
  // Samples must lie within -1 to 1. A negative one wraps round in size_t, and its low two bytes
  // are the right two's complement: -1 becomes FF FF.
  for (const float sample : samples) number(std::lround(sample * 32767), kSampleBytes);
  // Flushing here brings a failed write to light before the result is tested.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace boltara::synth

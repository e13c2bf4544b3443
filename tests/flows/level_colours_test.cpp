#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "board/colors/color_config.h"
#include "board/colors/color_marks.h"
#include "engine/assets/assets.h"
#include "engine/core/enum_name.h"
#include "flows/game_test.h"
#include "support/screenshot.h"

namespace boltara {
namespace {

// The rule of tools/colour_vision.py, which also draws what it sees: at the start of a level, a
// screw that a touch would take, and whose head looks like the head of another colour on that
// board in greyscale or under a full colour deficiency, shows its colour's mark.
using Matrix = std::array<std::array<float, 3>, 3>;
struct Sight {
  const char* name;
  Matrix matrix;
};
constexpr Sight kSights[] = {
    {"greyscale",
     {{{0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}, {0.2126f, 0.7152f, 0.0722f}}}},
    {"protanopia",
     {{{0.152286f, 1.052583f, -0.204868f},
       {0.114503f, 0.786281f, 0.099216f},
       {-0.003882f, -0.048116f, 1.051998f}}}},
    {"deuteranopia",
     {{{0.367322f, 0.860646f, -0.227968f},
       {0.280085f, 0.672501f, 0.047413f},
       {-0.011820f, 0.042940f, 0.968881f}}}},
    {"tritanopia",
     {{{1.255528f, -0.076749f, -0.178779f},
       {-0.078411f, 0.930809f, 0.147602f},
       {0.004733f, 0.691367f, 0.303900f}}}},
};
// Heads nearer than this, in sRGB units of 0 to 255, are taken for one colour.
constexpr float kLeastHeadDistance = 40;
// A mark shows when so many pixels of its ink lie within kReach of the screw's point, over so many
// rows and columns at least: a top seen edge-on leaves a sliver of its mark, too thin to read.
constexpr int kLeastMarkPixels = 16;
constexpr int kLeastMarkSpan = 5;
constexpr int kReach = 30;
// The unlit ink, give or take the blending of its edges.
constexpr float kInkTolerance = 24;

using Srgb = std::array<float, 3>;

Srgb Bytes(Rgba color) {
  return {std::round(color.r * 255), std::round(color.g * 255), std::round(color.b * 255)};
}

float Distance(const Srgb& a, const Srgb& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

Srgb SeenAs(const Srgb& pixel, const Matrix& matrix) {
  Srgb linear;
  std::ranges::transform(pixel, linear.begin(), [](float value) {
    const float c = value / 255;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  });
  Srgb seen;
  for (int row = 0; row < 3; ++row) {
    const float l =
        matrix[row][0] * linear[0] + matrix[row][1] * linear[1] + matrix[row][2] * linear[2];
    const float c = l <= 0.0031308f ? 12.92f * l : 1.055f * std::pow(l, 1 / 2.4f) - 0.055f;
    seen[row] = std::clamp(std::round(c * 255), 0.0f, 255.0f);
  }
  return seen;
}

struct Screw {
  int id;
  eColorType color;
  int x, y;
  bool isBlocked;
};

// Whether enough of the ink lies nearer to this screw than to any other one in sight.
bool ShowsMark(const Screenshot& shot, const Screw& screw, const std::vector<Screw>& shown) {
  const Srgb ink = Bytes(ColorMarks::InkOn(screw.color));
  int pixels = 0;
  std::set<int> rows, columns;
  for (int y = std::max(0, screw.y - kReach); y <= std::min(shot.height - 1, screw.y + kReach);
       ++y) {
    for (int x = std::max(0, screw.x - kReach); x <= std::min(shot.width - 1, screw.x + kReach);
         ++x) {
      const std::uint8_t* at = &shot.rgba[((shot.height - 1 - y) * shot.width + x) * 4];
      if (Distance({float(at[0]), float(at[1]), float(at[2])}, ink) > kInkTolerance) continue;
      const auto away = [x, y](const Screw& s) {
        return (x - s.x) * (x - s.x) + (y - s.y) * (y - s.y);
      };
      const int mine = away(screw);
      if (std::ranges::any_of(shown, [&](const Screw& s) { return away(s) < mine; })) continue;
      ++pixels;
      rows.insert(y);
      columns.insert(x);
    }
  }
  return pixels >= kLeastMarkPixels &&
         std::min(std::ssize(rows), std::ssize(columns)) >= kLeastMarkSpan;
}

std::vector<std::string> Faults(const Screenshot& shot, const Json& board) {
  std::vector<Screw> shown;
  std::set<eColorType> onBoard;
  for (const Json& screw : board["screws"].Items()) {
    if (screw["state"] != "Idle") continue;
    const eColorType color = ParseEnum<eColorType>(screw["color"].AsString()).value();
    onBoard.insert(color);
    if (screw["tappable"].AsBool()) {
      shown.push_back({screw["id"].AsInt(), color, screw["x"].AsInt(), screw["y"].AsInt(),
                       screw["blocked"].AsBool()});
    }
  }
  std::vector<std::string> faults;
  for (const Screw& screw : shown) {
    // A held screw may stand under its ice, lock or key, which tint or hide its mark as they are
    // meant to.
    if (screw.isBlocked || ShowsMark(shot, screw, shown)) continue;
    const Srgb head = Bytes(ColorExtension::GetDovezColor(screw.color));
    for (const eColorType other : onBoard) {
      const Srgb otherHead = Bytes(ColorExtension::GetDovezColor(other));
      for (const auto& [name, matrix] : kSights) {
        if (other == screw.color ||
            Distance(SeenAs(head, matrix), SeenAs(otherHead, matrix)) >= kLeastHeadDistance) {
          continue;
        }
        faults.push_back(fmt::format("screw {} ({}, no mark, at {},{}) looks like {} in {}",
                                     screw.id, EnumName(screw.color), screw.x, screw.y,
                                     EnumName(other), name));
      }
    }
  }
  return faults;
}

struct LevelStart {
  int level;
  bool isTestList;  // Levels 1 to 10 from the easier first ten.
};

std::vector<LevelStart> EveryStart() {
  std::vector<LevelStart> starts;
  Assets::SetRoot(BOLTARA_ASSETS_DIR);
  const Json database = Assets::ReadJson("config/LevelDatabase.json");
  for (int level = 1; level <= std::ssize(database["levels"].Items()); ++level) {
    starts.push_back({level, false});
  }
  for (int level = 1; level <= std::min<int>(10, std::ssize(database["levels_Test"].Items()));
       ++level) {
    starts.push_back({level, true});
  }
  return starts;
}

constexpr int kShards = 10;
// The screws' colours, and the screws that the key collection stands its keys on, are drawn from
// the seed; each shard is run under two of them.
constexpr std::uint64_t kSeeds[] = {1, 2};

class LevelColours : public GameTest,
                     public testing::WithParamInterface<std::tuple<int, std::uint64_t>> {
 protected:
  // The events stay on, as a player meets them: the key collection stands a key on a screw.
  LevelColours() {
    withEvents = true;
    options.seed = std::get<1>(GetParam());
  }

  // As a player at that level, with every booster's lesson seen: the board once it has stood
  // still and free of popups for a second. After some seconds without a touch the board turns by
  // itself, so its start is taken as soon as the camera has settled.
  Json StillBoard(const LevelStart& start) {
    EraseSave();
    Json prefs = Json::Object({{"level", start.level}, {"live_system_left", 5}});
    for (const char* booster : {"Drill", "Hammer", "Broom", "Magnet"}) {
      prefs.Set(std::string("booster_unlock_") + booster, "true");
    }
    if (start.isTestList) prefs.Set("scriptable_first_10_level", 1);
    Boot(prefs);
    Json places;
    for (int calm = 0, tries = 0; tries < 360; ++tries) {
      const Json look = Look();
      const bool isPlaying = look["state"] == "Playing" && !look["loading"].AsBool();
      const Json* closer = Closer(look);
      if (isPlaying && look["popups"].Items().empty() && !closer) {
        calm = Places(look) == places ? calm + 1 : 0;
        places = Places(look);
        if (calm == 4) return look;
      } else {
        calm = 0;
        places = Json();
      }
      if (closer &&
          (!isPlaying || ((*closer)["name"] != "btnPlay" && (*closer)["name"] != "btnStart"))) {
        Do("tap", Json::Object({{"x", (*closer)["x"]}, {"y", (*closer)["y"]}}));
      }
      Wait(0.25);
    }
    ADD_FAILURE() << "level " << start.level
                  << ": the board was never reached, or never stood still";
    return Json();
  }

  // What closes whatever stands between the home screen and a level, in order of preference.
  static const Json* Closer(const Json& look) {
    constexpr const char* kClosers[] = {
        "btnClose",    "btnX",           "btnBack",
        "btnGotIt",    "tutorialButton", "gameBoosterTutorialButton",
        "btnClaim",    "btnCollect",     "_BtnContinue",
        "btnContinue", "btnOk",          "btnPlay",
        "btnStart"};
    const auto& buttons = look["buttons"].Items();
    for (const char* name : kClosers) {
      const auto found =
          std::ranges::find_if(buttons, [name](const Json& b) { return b["name"] == name; });
      if (found != buttons.end()) return &*found;
    }
    return nullptr;
  }

  static Json Places(const Json& look) {
    Json places = Json::Array();
    for (const Json& screw : look["board"]["screws"].Items()) {
      places.Push(Json::Array({screw["x"], screw["y"]}));
    }
    return places;
  }
};

TEST_P(LevelColours, EveryScrewThatATouchWouldTakeAtTheStartShowsItsMark) {
  const std::vector<LevelStart> starts = EveryStart();
  ASSERT_GT(starts.size(), 100u);
  for (size_t i = std::get<0>(GetParam()); i < starts.size(); i += kShards) {
    // A level that never settles is named by StillBoard; the others are still checked.
    const Json still = StillBoard(starts[i]);
    if (still.IsNull()) continue;
    const Screenshot shot = TakeScreenshot();
    const Json look = Look();
    ASSERT_EQ(Places(look), Places(still))
        << "level " << starts[i].level << " moved while it was pictured";
    EXPECT_EQ(Faults(shot, look["board"]), std::vector<std::string>())
        << "level " << starts[i].level << (starts[i].isTestList ? " of the easier ten" : "") << ", "
        << look["board"]["id"].AsString() << ", seed " << options.seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Shard, LevelColours,
                         testing::Combine(testing::Range(0, kShards), testing::ValuesIn(kSeeds)));

}  // namespace
}  // namespace boltara

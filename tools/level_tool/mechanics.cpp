/*
 * Marks screws that are already placed with the mechanics the wishes ask for. An Assigner sorts
 * pointers to the screws once, best first, and its methods pick from that list and write on the
 * screw's tags. Those tags are the shared state: a screw with a tag is passed over by later picks,
 * so whoever asks first gets the better screw. AssignMechanics therefore keeps a fixed order: the
 * hand, the wishes of single parts, then the wishes for anywhere. What finds no room is reported
 * in problems.
 */
#include "level_tool/mechanics.h"

#include <fmt/core.h>

#include "board/mechanics/game_mechanic_ice.h"

namespace boltara {
namespace {

constexpr int kIceLayers = GameMechanic_Ice::IceCount;

using Where = std::optional<size_t>;  // One part, or anywhere.

// Keeps pointers into the caller's vector, which must not grow or move its elements while this
// lives.
class Assigner {
 public:
  Assigner(const Model& model, Quat view, std::vector<PlacedScrew>& screws) : _model(model) {
    const Vec3 toViewer = glm::inverse(view) * -kForward;
    for (PlacedScrew& screw : screws) _screws.push_back(&screw);
    std::ranges::sort(_screws, {}, [&](PlacedScrew* screw) {
      const Spot& spot = *screw->spot;
      // The position counts a tenth of the normal: of two screws that face alike, one lying 2
      // nearer the viewer scores 0.2 more.
      const float prominence = glm::dot(spot.normal + 0.1f * spot.position, toViewer);
      // False sorts before true, so open screws come first, and the minus puts the highest
      // prominence in front. The pointer settles ties by place in the vector.
      return std::tuple(!spot.open, -prominence, screw);
    });
  }

  // Takes the front screw without looking at its tags, so it has to run before the mechanics.
  bool Hand() { return !_screws.empty() && Tag(_screws.front(), "hand"); }

  // Three brothers without ice must be left to melt it.
  bool Ice(Where where) {
    // Equal counts mean that ice is the only blocker on the part. The candidate is still among the
    // holders without ice, so the strict comparison leaves kIceLayers others once it is tagged.
    const auto fits = [&](size_t body) {
      return IsPart(body) && Tagged(body, "ice") == Blockers(body) &&
             Holders(body) - Tagged(body, "ice") > kIceLayers;
    };
    // Parts without any ice come first; a second ice on one part is the fallback.
    PlacedScrew* screw =
        Plain(where, [&](auto& s) { return fits(s.body) && Blockers(s.body) == 0; });
    return Tag(screw ? screw : Plain(where, [&](auto& s) { return fits(s.body); }), "ice");
  }

  // It starts so that it stands open when its last brother has left.
  bool Shutter(Where where) {
    PlacedScrew* screw = Plain(where, [&](auto& s) { return TakesBlocker(s.body); });
    // With 2 holders one brother leaves, so it starts shut and flips once; with 3 two leave, so it
    // starts open and flips twice.
    return screw && Tag(screw, Holders(screw->body) % 2 == 0 ? "shutter" : "shutter open");
  }

  bool Lock(Where where) {
    PlacedScrew* lock = Plain(where, [&](auto& s) {
      // Holders also counts screws that sit on other parts, so the key, which must sit on this
      // part, is looked for separately.
      return TakesBlocker(s.body) && Plain(s.body, [&](auto& key) { return &key != &s; });
    });
    // The order matters: a missing lock ends the expression before it is dereferenced, and the
    // fresh tag keeps Plain from returning the lock as its own key.
    return Tag(lock, "lock") && Tag(Plain(lock->body), "key");
  }

  // Both are free from the start, so neither waits for the other, and they are seen together.
  bool Magnet(Where where) {
    constexpr float kNearest = 0.7f, kFarthest = 2.5f;
    const auto twinOf = [&](const PlacedScrew& first) {
      return Plain({}, [&](auto& s) {
        // The lower bound also rules out the first screw itself, at distance 0. The twin may sit
        // on another part even when the first is bound to one.
        const float distance = glm::distance(s.spot->position, first.spot->position);
        return s.spot->open && distance > kNearest && distance < kFarthest &&
               glm::dot(s.spot->normal, first.spot->normal) > -0.1f;
      });
    };
    PlacedScrew* first = Plain(where, [&](auto& s) { return s.spot->open && twinOf(s); });
    // The number rises even when no pair is found, so numbers can skip but do not repeat.
    const std::string tag = fmt::format("magnet {}", ++_magnets);
    PlacedScrew* twin = first ? twinOf(*first) : nullptr;
    return Tag(first, tag) && Tag(twin, tag);
  }

  // The first is in plain view; each next one is as far as can be from the others.
  bool Star(Where where) {
    PlacedScrew* best = nullptr;
    float farthest = 0;
    for (PlacedScrew* screw : _screws) {
      if (!screw->tags.empty() || (where && screw->body != *where)) continue;
      // Before the first star all candidates score 100, and the strict comparison below keeps the
      // earliest in the sorted list.
      float distance = 100;
      for (const Vec3& star : _stars)
        distance = std::min(distance, glm::distance(star, screw->spot->position));
      if (distance > farthest) std::tie(best, farthest) = std::pair(screw, distance);
    }
    if (best) _stars.push_back(best->spot->position);
    return Tag(best, "star");
  }

 private:
  // The most prominent screw without a mechanic that fits; an open one with room around it first.
  PlacedScrew* Plain(Where where, const std::function<bool(const PlacedScrew&)>& fits = {}) const {
    PlacedScrew* crowded = nullptr;
    for (PlacedScrew* screw : _screws) {
      if (!screw->tags.empty() || (where && screw->body != *where)) continue;
      if (fits && !fits(*screw)) continue;
      if (screw->spot->open && HasRoom(*screw)) return screw;
      // The list is sorted, so the first fitting screw that is covered or cramped is also the best
      // fallback.
      if (!crowded) crowded = screw;
    }
    return crowded;
  }

  // A mechanic's look is wider than a head.
  bool HasRoom(const PlacedScrew& screw) const {
    // An open neighbour at 0.8 leaves room while it has no tag, but not once it has one.
    constexpr float kToScrew = 0.55f, kToMechanic = 1;
    return std::ranges::none_of(_screws, [&](const PlacedScrew* other) {
      return other != &screw && other->spot->open &&
             glm::distance(other->spot->position, screw.spot->position) <
                 (other->tags.empty() ? kToScrew : kToMechanic);
    });
  }

  // Passes a null screw on as false, which is how the callers learn that nothing fitted.
  static bool Tag(PlacedScrew* screw, const std::string& tag) {
    if (screw) screw->tags += " " + tag;
    return screw != nullptr;
  }

  bool IsPart(size_t body) const { return LevelFile::IsModelPart(_model.parts[body].kind); }
  bool TakesBlocker(size_t body) const {
    return IsPart(body) && Holders(body) > 1 && Blockers(body) == 0;
  }
  int Blockers(size_t body) const {
    return Tagged(body, "ice") + Tagged(body, "lock") + Tagged(body, "shutter");
  }

  // Goes by what a screw joins, so one screw can hold several parts, while Tagged goes by the
  // single part it sits on.
  int Holders(size_t body) const {
    return static_cast<int>(
        std::ranges::count_if(_screws, [&](const PlacedScrew* s) { return s->spot->joins[body]; }));
  }

  int Tagged(size_t body, std::string_view tag) const {
    return static_cast<int>(std::ranges::count_if(
        _screws, [&](const PlacedScrew* s) { return s->body == body && s->tags.contains(tag); }));
  }

  const Model& _model;
  std::vector<PlacedScrew*> _screws;
  std::vector<Vec3> _stars;
  int _magnets = 0;
};

struct Mechanic {
  const char* name;
  int MechanicCounts::* count;
  bool (Assigner::*assign)(Where);
  const char* needs;
};

// The choosiest first.
constexpr Mechanic kMechanics[] = {
    {"ice", &MechanicCounts::ice, &Assigner::Ice,
     "a model part with three more screws and no lock or shutter"},
    {"lock", &MechanicCounts::lock, &Assigner::Lock, "a model part of its own with two screws"},
    {"shutter", &MechanicCounts::shutter, &Assigner::Shutter,
     "a model part of its own with two screws"},
    {"magnet", &MechanicCounts::magnet, &Assigner::Magnet, "two open screws near each other"},
    {"star", &MechanicCounts::star, &Assigner::Star, "a screw without a mechanic"},
};

}  // namespace

void AssignMechanics(const Model& model, const Wishes& wishes, Quat view,
                     std::vector<PlacedScrew>& screws, std::vector<std::string>& problems) {
  Assigner assigner(model, view, screws);
  if (wishes.tutorial) assigner.Hand();
  const auto assign = [&](const MechanicCounts& counts, Where where) {
    for (const Mechanic& mechanic : kMechanics) {
      // Stops at the first failure; a count of zero makes no call and reports nothing.
      int done = 0;
      while (done < counts.*mechanic.count && (assigner.*mechanic.assign)(where)) ++done;
      if (done == counts.*mechanic.count) continue;
      problems.push_back(fmt::format("{}: room for only {} of {} \"{}\"; each needs {}",
                                     where ? model.parts[*where].name : "mechanics", done,
                                     counts.*mechanic.count, mechanic.name, mechanic.needs));
    }
  };
  for (size_t body = 0; body < wishes.parts.size(); ++body)
    assign(wishes.parts[body].mechanics, body);
  assign(wishes.mechanics, {});
}

}  // namespace boltara

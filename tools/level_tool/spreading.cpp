#include "level_tool/spreading.h"

#include <fmt/core.h>

namespace boltara {
namespace {

using Spots = std::vector<const Spot*>;

constexpr float kElbowRoom = 0.05f;
// Screws are not huddled under a small cover while the part has room elsewhere.
constexpr float kLeastInnerArea = 0.45f;
// Without a wish, a screw for about so much surface.
constexpr float kAreaPerScrew = 2.2f;

// A base would otherwise draw most of the screws to the side that is seen least.
constexpr float kUndersideWeight = 0.35f;

bool IsUnderside(const Spot& spot) { return spot.normal.y < -0.7f; }

// Spots that face different ways count as far apart, so that every side gets its screws.
float Remoteness(const Spot& a, const Spot& b) {
  return glm::distance(a.position, b.position) + 0.9f * glm::distance(a.normal, b.normal);
}

float Remoteness(const Spot& spot, const Spots& screws) {
  float least = 10;
  for (const Spot* screw : screws) least = std::min(least, Remoteness(spot, *screw));
  return least;
}

Spots Thinned(const Spots& spots, size_t most) {
  Spots some;
  const size_t count = std::min(most, spots.size());
  for (size_t i = 0; i < count; ++i) some.push_back(spots[i * spots.size() / count]);
  return some;
}

// Decides between spots that serve their part about equally well: a side of the model that has few
// screws yet is better, and so is lying under another part rather than merely out of sight.
float Appeal(const Spot& spot, const std::vector<Spots>& all) {
  float alike = 0, count = 1;
  for (const Spots& screws : all) {
    for (const Spot* screw : screws) alike += glm::dot(screw->normal, spot.normal) > 0.7f ? 1 : 0;
    count += static_cast<float>(screws.size());
  }
  const float underside = IsUnderside(spot) ? 0.04f : 0;
  return 1 - 0.4f * alike / count - underside + (spot.covers.any() ? 0.5f : 0);
}

// The open or the inner spots of one part, and those of them that have a screw.
struct Pool {
  Spots spots, screws;
  float area = 0;
  bool full = false;

  bool HasRoom() const { return !full && !spots.empty(); }
};

struct Share {
  Pool open, inner;
  Spots aimed;
  bool isPlank = false;
  PartWishes wishes;

  int Count() const {
    return static_cast<int>(open.screws.size() + inner.screws.size() + aimed.size());
  }
  bool HasRoom() const { return open.HasRoom() || inner.HasRoom(); }
  float Area() const { return open.area + 0.5f * inner.area; }
};

class Spreader {
 public:
  Spreader(const Model& model, const Wishes& wishes, const std::vector<std::vector<Spot>>& spots)
      : _innerShare(wishes.innerShare) {
    for (size_t body = 0; body < spots.size(); ++body) {
      Share& share = _shares.emplace_back(
          Share{.isPlank = model.parts[body].kind == LevelFile::BodyKind::Plank,
                .wishes = wishes.parts[body]});
      // A plank's screws belong at its ends, whatever lies over them.
      const bool onePool = share.isPlank && !share.wishes.inner && _innerShare > 0;
      for (const Spot& spot : spots[body]) {
        Pool& pool = spot.open || onePool ? share.open : share.inner;
        (spot.aimed ? share.aimed : pool.spots).push_back(&spot);
        pool.area += spot.area * (IsUnderside(spot) ? kUndersideWeight : 1);
      }
    }
  }

  // Those with the least choice pick first.
  void MeetPartWishes() {
    std::vector<Share*> order;
    for (Share& share : _shares) order.push_back(&share);
    std::ranges::sort(order, {}, [](Share* share) { return std::pair(share->Area(), share); });
    for (Share* share : order) {
      while (share->Count() < share->wishes.count.value_or(1) && Grow(*share)) continue;
    }
  }

  int NaturalTotal() const {
    float total = 0;
    for (const Share& share : _shares) {
      total += share.wishes.count ? static_cast<float>(share.Count())
                                  : std::max(1.0f, share.Area() / kAreaPerScrew);
    }
    return (static_cast<int>(total) + kScrewsInBox - 1) / kScrewsInBox * kScrewsInBox;
  }

  void FillTo(int total) {
    const auto claim = [](const Share& share) {
      if (share.wishes.count || !share.HasRoom()) return -1.0f;
      // A second screw lets a part swing, which a plank is for.
      const float bonus = share.Count() > 1 ? 1 : share.isPlank ? 100 : 1.5f;
      return bonus * std::pow(share.Area(), 0.75f) / static_cast<float>(share.Count() + 1);
    };
    while (Total() < total) {
      Share& next = *std::ranges::max_element(_shares, {}, claim);
      if (claim(next) < 0) return;
      Grow(next);
    }
  }

  int Total() const {
    int total = 0;
    for (const Share& share : _shares) total += share.Count();
    return total;
  }

  std::vector<Spots> Screws() const {
    std::vector<Spots> all;
    for (const Share& share : _shares) {
      Spots& screws = all.emplace_back(share.aimed);
      for (const Pool* pool : {&share.open, &share.inner}) {
        screws.insert(screws.end(), pool->screws.begin(), pool->screws.end());
      }
    }
    return all;
  }

 private:
  bool WantsInner(const Share& share) const {
    const auto inner = static_cast<int>(share.inner.screws.size());
    if (share.wishes.inner) return inner < *share.wishes.inner;
    if (inner >= share.Count() - inner) return false;
    if (share.inner.area < kLeastInnerArea * static_cast<float>(inner)) return false;
    float allInner = 0;
    for (const Share& other : _shares) allInner += static_cast<float>(other.inner.screws.size());
    return allInner + 0.5f < _innerShare * static_cast<float>(Total() + 1);
  }

  bool Grow(Share& share) {
    const bool inner = WantsInner(share);
    for (Pool* pool : {inner ? &share.inner : &share.open, inner ? &share.open : &share.inner}) {
      if (!pool->HasRoom()) continue;
      const Spots free = FreeSpots(*pool);
      if ((!share.isPlank && AddInGap(*pool, free)) || Repack(*pool, free)) {
        if (!share.isPlank) Settle(*pool, free);
        return true;
      }
      pool->full = true;
    }
    return false;
  }

  static bool IsClear(const Spot& spot, const Spots& screws, const Spot* except = nullptr) {
    return std::ranges::none_of(screws, [&](const Spot* screw) {
      const Vec3 apart = screw->position - spot.position;
      if (screw == except || glm::dot(apart, apart) > 1) return false;
      const Ray a{screw->position, screw->normal}, b{spot.position, spot.normal};
      return std::max(Crowding(a, b), Crowding(b, a)) > -kElbowRoom;
    });
  }

  // The pool's spots that no screw of another pool is too near to.
  Spots FreeSpots(const Pool& pool) const {
    Spots others, free;
    for (const Spots& screws : Screws()) {
      for (const Spot* screw : screws) {
        if (std::ranges::count(pool.screws, screw) == 0) others.push_back(screw);
      }
    }
    for (const Spot* spot : pool.spots) {
      if (IsClear(*spot, others)) free.push_back(spot);
    }
    return free;
  }

  // One more screw, where it brings the most surface nearer to a screw.
  bool AddInGap(Pool& pool, Spots free) const {
    std::erase_if(free, [&](const Spot* spot) { return !IsClear(*spot, pool.screws); });
    if (free.empty()) return false;
    std::vector<std::pair<const Spot*, float>> surface;
    for (const Spot* spot : Thinned(pool.spots, 307)) {
      surface.emplace_back(spot, Remoteness(*spot, pool.screws));
    }
    const std::vector<Spots> all = Screws();
    pool.screws.push_back(std::ranges::max(Thinned(free, 101), {}, [&](const Spot* candidate) {
      float gain = 0;
      for (const auto& [spot, before] : surface) {
        gain += spot->area * std::max(0.0f, before - Remoteness(*spot, *candidate));
      }
      return gain * Appeal(*candidate, all);
    }));
    return true;
  }

  // All the screws again and one more, from the ends inwards, which packs them closest.
  static bool Repack(Pool& pool, Spots free) {
    Vec3 middle(0);
    for (const Spot* spot : pool.spots)
      middle += spot->position / static_cast<float>(pool.spots.size());
    Spots screws;
    while (screws.size() <= pool.screws.size()) {
      if (free.empty()) return false;
      screws.push_back(std::ranges::max(free, {}, [&](const Spot* spot) {
        float distance = screws.empty() ? glm::distance(spot->position, middle) : 100;
        for (const Spot* screw : screws) {
          distance = std::min(distance, glm::distance(spot->position, screw->position));
        }
        const Vec3 outAndFront = spot->position + 0.1f * kUp - 0.2f * kForward;
        return distance + 0.1f * glm::sign(glm::dot(spot->normal, outAndFront)) +
               (spot->atCrossing ? 0.8f : 0);
      }));
      std::erase_if(free, [&](const Spot* spot) { return !IsClear(*spot, screws); });
    }
    pool.screws = screws;
    return true;
  }

  // Moves each screw to the middle of the surface that it is nearest to, a few times over.
  static void Settle(Pool& pool, const Spots& free) {
    constexpr int kRounds = 6;
    const auto alike = [](const Spot* a, const Spot* b) {
      return glm::dot(a->normal, b->normal) > 0.6f;
    };
    for (int round = 0; round < kRounds; ++round) {
      std::vector<Vec4> sums(pool.screws.size());
      for (const Spot* spot : pool.spots) {
        const auto nearest = std::ranges::min_element(
            pool.screws, {}, [&](const Spot* screw) { return Remoteness(*spot, *screw); });
        if (alike(*nearest, spot))
          sums[nearest - pool.screws.begin()] += Vec4(spot->position, 1) * spot->area;
      }
      const Spots before = pool.screws;
      for (size_t i = 0; i < sums.size(); ++i) {
        const Vec3 middle = Vec3(sums[i]) / sums[i].w;
        for (const Spot* spot : free) {
          const Spot*& screw = pool.screws[i];
          if (glm::distance(spot->position, middle) <
                  glm::distance(screw->position, middle) - 1e-3f &&
              alike(spot, before[i]) && spot->covers.any() == screw->covers.any() &&
              IsClear(*spot, pool.screws, screw)) {
            screw = spot;
          }
        }
      }
      if (pool.screws == before) return;
    }
  }

  std::vector<Share> _shares;
  float _innerShare = 0;
};

}  // namespace

std::vector<std::vector<const Spot*>> SpreadScrews(const Model& model, const Wishes& wishes,
                                                   const std::vector<std::vector<Spot>>& spots,
                                                   std::vector<std::string>& problems) {
  Spreader spreader(model, wishes, spots);
  spreader.MeetPartWishes();
  const int total = wishes.total.value_or(spreader.NaturalTotal());
  spreader.FillTo(total);
  if (wishes.total && spreader.Total() != total) {
    problems.push_back(fmt::format(
        "screws: {} wished for, but {} {}", total,
        spreader.Total() < total ? "there is room for only" : "the parts need", spreader.Total()));
  }
  std::vector<Spots> screws = spreader.Screws();
  for (size_t body = 0; body < screws.size(); ++body) {
    const std::optional<int> count = wishes.parts[body].count;
    if (count && !screws[body].empty() && std::ssize(screws[body]) < *count) {
      problems.push_back(fmt::format("{}: room for only {} of its {} screws",
                                     model.parts[body].name, screws[body].size(), *count));
    }
  }
  return screws;
}

}  // namespace boltara

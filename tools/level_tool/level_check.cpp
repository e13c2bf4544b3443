/*
 * Checks one level and gathers what it finds as text in a LevelReport. The text is loaded twice,
 * as the level that is parsed for play and as the model in its author's terms, and a Structure is
 * built from the bodies. CheckSeats stores what covers, blocks and depends on each screw, and the
 * later checks work from that, so it must run before them. TakeApart finally removes the screws
 * round by round to see whether all of them can be reached.
 */
#include "level_tool/level_check.h"

#include <span>

#include <fmt/core.h>

#include "board/level_file/model.h"
#include "board/mechanics/game_mechanic_ice.h"
#include "engine/json/json.h"
#include "level_tool/overlap.h"
#include "level_tool/wording.h"

namespace boltara {
namespace {

constexpr float kOverlapTolerance = 0.02f;
constexpr float kTouching = 0.08f;
constexpr int kMostLayers = 60;
constexpr int kMostTriangles = 30000, kMostPieces = 700;

// Below this the camera comes no nearer.
constexpr float kSmallRadius = 2.3f;

// Good for one Run: the counters, the problems and the holds are only ever added to, so a second
// would count the level twice.
class Checker {
 public:
  Checker(const std::string& id, const std::string& text)
      : _level(ParseLevelFile(id, text)),
        _model(Model::Read(Json::Parse(text))),
        _structure(_level.bodies, _level.view) {}

  LevelReport Run() {
    CheckSize();
    CheckContacts();
    CheckSeats();
    CheckHolding();
    CheckMechanics();
    TakeApart();
    return _report;
  }

 private:
  // What matters about one screw, as sets of body indices. The covers and sights name bodies in
  // its way, and the joins name those that it keeps in place.
  struct Hold {
    BodySet covers, joins;
    std::vector<BodySet> sights;
  };

  template <class... Args>
  void Problem(fmt::format_string<Args...> format, Args&&... args) {
    _report.problems.push_back(fmt::format(format, std::forward<Args>(args)...));
  }
  const std::string& Name(size_t body) const { return _level.bodies[body].name; }
  std::string Place(Vec3 point) const { return Terse(_model.ToFile(point)); }
  std::string Label(const LevelFile::Screw& screw) const {
    return fmt::format("{}: the screw at {}", Name(screw.body), Place(screw.position));
  }

  void CheckSize() {
    _report.parts = static_cast<int>(_level.bodies.size());
    _report.screws = static_cast<int>(_level.screws.size());
    _report.radius = _model.radius;
    for (const LevelFile::Body& body : _level.bodies) {
      _report.triangles += static_cast<int>(body.solid.mesh.indices.size() / 3);
      _report.pieces += static_cast<int>(body.solid.pieces.size());
    }
    if (_report.screws % kScrewsInBox != 0)
      Problem("{} screws are no multiple of 3", _report.screws);
    const Vec2 bounds = _level.boundsSize;
    // The bounds are whole widths, so the largest radius is doubled before they are compared.
    if (std::max(bounds.x, bounds.y) > 2 * kLargestLevelRadius * kPerspectiveAllowance + 0.005f) {
      Problem("too large for heads of 55 px: radius {}; set \"radius\":{}", Terse(_model.radius),
              kLargestLevelRadius);
    }
    // The model can be turned, so both sides need its full diameter. With a radius of 2.5, bounds
    // of 6 by 4 fail because 4 is less than 5.
    if (std::min(bounds.x, bounds.y) < 2 * _model.radius) {
      Problem("bounds: turned, the model needs {} each way", Terse(2 * _model.radius));
    }
    if (_model.radius < kSmallRadius)
      _report.notes.push_back("small on the screen; set \"radius\":2.6");
    if (_report.triangles > kMostTriangles || _report.pieces > kMostPieces) {
      Problem("too heavy: at most {} triangles and {} pieces; use fewer \"sides\", tori and walls",
              kMostTriangles, kMostPieces);
    }
  }

  bool AreNear(size_t a, size_t b) const {
    // One pair of pieces is enough. Bodies that are not near cost a test for every pair of their
    // pieces.
    for (const Polyhedron& ofA : _structure.Pieces(a)) {
      for (const Polyhedron& ofB : _structure.Pieces(b)) {
        if (!ofA.Intersection(ofB, -kTouching).IsEmpty()) return true;
      }
    }
    return false;
  }

  void CheckContacts() {
    BodySet touched;
    for (size_t b = 0; b < _structure.Count(); ++b) {
      for (size_t a = 0; a < b; ++a) {
        // Once both bodies are known to touch something, the costly test is skipped. It stands
        // before the test of the bounds so that its margin is not cut short by it.
        if (!(touched[a] && touched[b]) && AreNear(a, b)) touched.set(a).set(b);
        if (!BoundsTouch(_structure.GetBounds(a), _structure.GetBounds(b))) continue;
        const auto overlap =
            Overlap::Find(_structure.Pieces(a), _structure.Pieces(b), kOverlapTolerance);
        if (!overlap) continue;
        const Overlap::Axis& axis = overlap->axes[0];
        // The depth is divided by the scale because the author edits file units: at a scale of 2,
        // a depth of 0.1 is reported as a move of 0.05.
        Problem("{} overlaps {} near {}; moving it by {} would clear that", Name(b), Name(a),
                Place(overlap->where), Terse(axis.direction * axis.Depth() / _model.scale));
      }
    }
    // A body that is alone has nothing to touch, so it gets no note.
    for (size_t body = 0; body < _structure.Count() && _structure.Count() > 1; ++body) {
      if (!touched[body]) _report.notes.push_back(Name(body) + " floats: it touches nothing");
    }
  }

  void CheckSeats() {
    for (const LevelFile::Screw& screw : _level.screws) {
      const Seat seat = _structure.Examine(screw.body, screw.position, screw.normal);
      if (seat.fault != Seat::Fault::None)
        Problem("{} {}", Label(screw), Describe(seat, Name(seat.culprit)));
      // The span ends just before the current screw, so each pair is compared once and reported
      // for the later of the two.
      for (const LevelFile::Screw& other : std::span(_level.screws.data(), &screw)) {
        const float crowding =
            Crowding({other.position, other.normal}, {screw.position, screw.normal});
        if (crowding <= 0) continue;
        Problem("{} is {} too near the one at {}", Label(screw), Terse(crowding),
                Place(other.position));
      }
      // A hold is added for a faulty seat as well, because _holds[i] must belong to
      // _level.screws[i] everywhere below.
      _holds.push_back(
          {seat.covers, _structure.Joins(screw), _structure.Sights(screw.position, screw.normal)});
      _report.covered += seat.covers.any();
      _report.open += IsReachable(seat.covers, _holds.back().sights, _structure.All());
    }
  }

  // Counts the screws that hold the body and pass the test. A screw seated on another body counts
  // too when it joins this one.
  int CountHolders(size_t body, const std::function<bool(const LevelFile::Screw&)>& counts) const {
    int count = 0;
    for (size_t i = 0; i < _holds.size(); ++i)
      count += _holds[i].joins[body] && counts(_level.screws[i]);
    return count;
  }

  void CheckHolding() {
    for (size_t body = 0; body < _structure.Count(); ++body) {
      const int count = CountHolders(body, [](auto&) { return true; });
      if (_level.bodies[body].IsModelPart())
        _report.screwsByPart += fmt::format(" {}={}", Name(body), count);
      if (count > 0) continue;
      Problem(
          "{} at {} has no screw: it needs a clear face .45 across and .12 thick, or a curve of "
          "radius .4; enlarge it or join it to a neighbour with +",
          Name(body), Place(_level.bodies[body].position));
    }
  }

  void CheckMechanics() {
    using Screw = LevelFile::Screw;
    for (size_t i = 0; i < _level.screws.size(); ++i) {
      const Screw& screw = _level.screws[i];
      // Counts the other screws that hold this screw's body. The screw itself is left out by its
      // address, so the screws must be passed by reference. On a body that is no model part the
      // count is 0.
      const auto brothers = [&](const std::function<bool(const Screw&)>& counts) {
        if (!_level.bodies[screw.body].IsModelPart()) return 0;
        return CountHolders(screw.body, [&](const Screw& s) { return &s != &screw && counts(s); });
      };
      const auto blocks = [](const Screw& s) { return s.ice || s.lock || s.shutter; };
      if (screw.ice && brothers([&](auto& s) { return !blocks(s); }) < GameMechanic_Ice::IceCount) {
        Problem("{} has ice but not three free brothers", Label(screw));
      }
      // A pointer to a member works as the test here, so brothers(&Screw::key) counts the brothers
      // with a key.
      if (screw.lock && (brothers(&Screw::key) == 0 || brothers(blocks) > 0)) {
        Problem("{} has a lock, which needs a key and no other blocker on its part", Label(screw));
      }
      if (screw.key && brothers(&Screw::lock) == 0)
        Problem("{} has a key but no lock", Label(screw));
      // The shutter is taken to change with each brother removed, so the parity decides how it
      // ends. Open with two brothers it goes shut and open again; shut with two it opens and then
      // shuts, which is a problem.
      const bool endsOpen = screw.shutterOpen == (brothers([](auto&) { return true; }) % 2 == 0);
      if (screw.shutter && (!endsOpen || brothers(blocks) > 0)) {
        Problem("{} has a shutter that can stay shut for good", Label(screw));
      }
      // The target is an index into the screws and so into _holds as well. One covering body on
      // either of the pair is enough for the problem.
      if (screw.magnetTarget && (_holds[i].covers | _holds[*screw.magnetTarget].covers).any()) {
        Problem("{} has a magnet, but one of the pair is covered", Label(screw));
      }
    }
    if (const auto hand = _level.tutorialScrew) {
      // After the view is applied, a normal with a negative z points at the viewer. One at -0.2 is
      // too far to the side to count.
      const bool inView = (_level.view * _level.screws[*hand].normal).z < -0.3f;
      if (!inView || !IsReachable(_holds[*hand].covers, _holds[*hand].sights, _structure.All())) {
        Problem("{} is under the hand but not free and in view", Label(_level.screws[*hand]));
      }
    }
  }

  // Round by round, takes every screw in reach and lets go of the bodies that it held.
  void TakeApart() {
    _report.layerOfBody.resize(_structure.Count());
    std::vector<size_t> left;
    for (size_t i = 0; i < _holds.size(); ++i) left.push_back(i);
    while (!left.empty()) {
      BodySet standing;
      for (const size_t i : left) standing |= _holds[i].joins;
      for (size_t body = 0; body < _structure.Count(); ++body) {
        // Overwritten in each round in which a screw still holds the body, so the last one stays.
        // A body held in rounds 0 and 1 ends with 1, and one without any screw keeps 0.
        if (standing[body]) _report.layerOfBody[body] = _report.layers;
      }
      // The whole round is judged by the same standing bodies, so what one screw sets free helps
      // the others only in the next round.
      const auto taken = std::erase_if(left, [&](size_t i) {
        BodySet inTheWay = _holds[i].covers;
        for (const BodySet& sight : _holds[i].sights) inTheWay |= sight;
        // Bodies reported as trapped still block this screw, even when no remaining screw holds
        // them.
        const BodySet trapped = _structure.TrappedOn(_level.screws[i].body, inTheWay);
        return IsReachable(_holds[i].covers, _holds[i].sights, standing | trapped);
      });
      // If nothing could be taken, the next round would find the same bodies standing and the loop
      // would never end.
      if (taken == 0) break;
      ++_report.layers;
    }
    if (!left.empty()) {
      Problem("{} can never be reached, nor can {} more", Label(_level.screws[left[0]]),
              left.size() - 1);
    }
    if (_report.layers > kMostLayers) Problem("more than {} layers", kMostLayers);
  }

  const LevelFile _level;
  const Model _model;
  // Built from _level, which therefore has to be declared above it.
  const Structure _structure;
  std::vector<Hold> _holds;
  LevelReport _report;
};

}  // namespace

std::string LevelReport::Summary() const {
  // The hidden screws are the remainder: 12 screws with 5 open and 4 covered leave 3. This relies
  // on no screw being counted as both open and covered.
  return fmt::format(
      "{} parts, {} screws ({} open, {} covered, {} hidden), {} layers, radius {}, {} triangles, "
      "{} pieces",
      parts, screws, open, covered, screws - open - covered, layers, Terse(radius), triangles,
      pieces);
}

LevelReport CheckLevel(const std::string& id, const std::string& text) {
  return Checker(id, text).Run();
}

}  // namespace boltara

#pragma once

namespace boltara {

class Dovez;

// A mechanic on a screw's node that can refuse to let the screw go.
class IDovezBlocker {
 public:
  virtual ~IDovezBlocker() = default;

  virtual void Init(Dovez& screw) = 0;
  virtual bool IsBlocked() const = 0;
  virtual void FeedbackBlocked() = 0;
};

}  // namespace boltara

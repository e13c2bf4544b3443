#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "ui/theme/element.h"

namespace boltara {

class CanvasGroup;
class ClipStates;
class ImageWithTextTMP;

namespace DuckRace {

// The clips of the racing duck, and the triggers that lead to them.
namespace duck_clip {
inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kAntic = "Antic";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kEnd = "End";
inline constexpr const char* kFail = "Fail";
inline constexpr const char* kDown = "Down";
inline constexpr const char* kRestart = "Restart";
}  // namespace duck_clip

// The duck of one lane: it stands on its track at a fraction of the way from the start mark to the
// finish, with the racer's score in a bubble over its head. It runs to a new place, or falls and
// walks back to the start when the streak breaks.
class DR_Duck final : public Component {
 public:
  // Places the duck without animation, from the next frame.
  void SetStateDuck(int pScore, float pProgress);
  // Runs there; the run goes on by itself.
  void MoveDuck(int pScore, float pProgress);
  // Over when the bubble begins to come back, with the duck at the start.
  Task<> DuckFail();
  void ResetStateDuck();

  void SetDuckPos(float pValue);
  void SetDuckScore(int pValue);
  Task<> ShowBubbleScore();
  Task<> HideBubbleScore();
  // The length of what was playing when the trigger came.
  float PlayAnim(const std::string& pAnim);

  float Progress() const { return _Progress; }

  Ref<Node> _RTDuck;
  Ref<ImageWithTextTMP> _IWTBubbleScore;
  Ref<CanvasGroup> _BubbleGroup;
  Ref<Node> _StartPos, _EndPos;
  Ref<ClipStates> _AnimDuck;
  std::string End = duck_clip::kEnd, Antic = duck_clip::kAntic, Fail = duck_clip::kFail,
              Restart = duck_clip::kRestart;

 private:
  Task<> Place(int score, float progress);
  Task<> RunTo(int score, float progress);

  float _Progress = 0;
};

// The duck itself, with the clip player and the states that the triggers above drive. Its pivot is
// between its feet.
Element DuckCharacter(float scale = 1);

// A lane's track from the start mark to the finish flag, with the duck on it at that scale. It
// fills its parent.
Element DuckTrack(float scale);

}  // namespace DuckRace
}  // namespace boltara

#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/task/wait.h"

namespace boltara {

struct TextGeometry;

// Makes the characters of its node's Text pop in, or shrink away, one after another. Until it is
// first used the text shows whole.
class Typewriter final : public Component {
 public:
  // Sets the text and reveals it from its start.
  void ShowText(std::string text);
  void StartShowingText();
  void StartDisappearingText();
  // Jumps to the end of what is running.
  void Skip();

  bool IsShowingText() const { return _state == State::Appearing; }
  bool IsHidingText() const { return _state == State::Disappearing; }
  // Over when what is running has ended, at once when nothing runs, and also when the typewriter
  // is switched off or gone.
  Wait Finished() const;

  float secondsPerCharacter = 0.05f;
  // How long one character takes to come or to go.
  float popSeconds = 0.25f;
  Signal<> onTextShown;
  Signal<> onTextDisappeared;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  enum class State { Shown, Appearing, Disappearing, Hidden };

  void Begin(State state);
  void Animate(TextGeometry& geometry) const;

  State _state = State::Shown;
  float _elapsed = 0;
};

}  // namespace boltara

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clip/clip.h"
#include "engine/clip/clip_channel.h"
#include "engine/clip/skin.h"
#include "engine/scene/component.h"

namespace boltara {

class ClipPlayer;

// One playing of a clip, for a task to await. The wait is over when the clip first reaches its end,
// or is replaced or stopped, or when its player is switched off or destroyed.
class ClipRun {
 public:
  ClipRun(ClipPlayer& player, int number);

  Wait operator co_await() const;

 private:
  Ref<ClipPlayer> _player;
  int _number;
};

// Animates the tree at its node by named clips, one at a time: a lid, a booster tool, a character.
// A clip that has ended holds its last pose; the next puts back whatever it does not animate
// itself. An unknown clip, skin or node throws std::invalid_argument.
class ClipPlayer final : public Component {
 public:
  // The first clip is the default one.
  ClipPlayer& Add(Clip clip);
  ClipPlayer& Add(Skin skin);
  bool Has(std::string_view clip) const;
  float Length(std::string_view clip) const;

  // From the start, whose pose shows at once. It empties the queue.
  ClipRun Play(std::string_view clip, std::optional<bool> loop = {});
  ClipRun Play();
  // After the present clip, or its present round, and those queued before.
  ClipRun Queue(std::string_view clip, std::optional<bool> loop = {});
  // Leaves the pose as it is.
  void Stop();
  // Stops, and shows one moment of a clip without its events.
  void Sample(std::string_view clip, float time);
  // Stops, and goes back to the pose in which the tree was built.
  void ResetPose();

  bool IsPlaying() const { return !_runs.empty(); }
  // The clip that is playing or was last shown; empty before the first.
  std::string_view CurrentClip() const;

  // Throws std::invalid_argument for a skin that it does not have.
  void SetSkin(std::string_view skin);
  bool HasSkin(std::string_view skin) const;
  // Of the children of the node at `slot`, shows only the one named.
  void SetAttachment(const std::string& slot, std::string_view attachment);

  // Listens for the events of one name.
  Subscription On(std::string event, const Object& owner, Action handler);

  // With the event's name.
  Signal<const std::string&> onEvent;
  // With the clip's name, at the end of each round.
  Signal<const std::string&> onComplete;

  // Starts the default clip whenever the player is switched on. Otherwise being off only pauses it.
  bool playOnEnable = false;
  float timeScale = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ClipRun;
  struct Ticker;
  using ClipPtr = std::shared_ptr<const Clip>;

  struct Playing {
    ClipPtr clip;
    bool loop;
    int number;
    bool reachedEnd = false;
  };

  const ClipPtr& Require(std::string_view clip) const;
  bool IsPresent(int number) const { return IsPlaying() && _runs.front().number == number; }
  void Bind(const ClipPtr& clip);
  void StartFront();
  void Advance(float seconds);
  bool RaiseEventsUpTo(float time);
  void FinishRound();
  void Pose();

  std::vector<ClipPtr> _clips;
  std::vector<Skin> _skins;

  std::vector<Playing> _runs;  // The present one, then the queue.
  int _lastNumber = 0;
  ClipPtr _shown;
  float _time = 0;
  std::size_t _nextEvent = 0;

  std::vector<ClipChannel> _channels;
  std::vector<const ClipTrack*> _trackOfChannel;  // Null where the shown clip has none.
};

}  // namespace boltara

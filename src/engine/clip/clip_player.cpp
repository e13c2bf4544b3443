/*
 * Plays named clips on the tree below a node, one at a time from a queue whose front is the
 * present run. Bind ties a clip's tracks to channels, Pose writes their values, and a shared
 * Ticker calls Advance on each playing player in the clip phase. Posing and signals can run code
 * that starts or stops clips, so runs carry numbers by which Advance tells whether its own is
 * still at the front.
 */
#include "engine/clip/clip_player.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/enabled_list.h"
#include "engine/scene/node.h"

namespace boltara {
namespace {

// Frame times summed in floats fall just short of the round times that clips are written in.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

ClipRun::ClipRun(ClipPlayer& player, int number) : _player(player), _number(number) {}

Wait ClipRun::operator co_await() const {
  // Captures copies, as the wait may outlive this ClipRun. A run that is no longer in the list
  // counts as over, and so does a looping one after its first round.
  return WaitWhile([player = _player, number = _number] {
    return player && player->IsActiveAndEnabled() &&
           std::ranges::any_of(player->_runs, [&](const ClipPlayer::Playing& run) {
             return run.number == number && !run.reachedEnd;
           });
  });
}

struct ClipPlayer::Ticker : Object {
  Ticker() { Engine::On(Phase::Clips).Subscribe(*this, &Ticker::Tick); }

  void Tick() {
    // A copy: clips and their listeners switch players on and off.
    std::vector<Ref<ClipPlayer>> playing;
    for (ClipPlayer* player : EnabledList<ClipPlayer>::All()) {
      if (player->IsPlaying()) playing.emplace_back(player);
    }
    for (const Ref<ClipPlayer>& player : playing) {
      // Asked again, since a player handled earlier in this loop may have destroyed, disabled or
      // stopped this one.
      if (!player || !player->IsActiveAndEnabled() || !player->IsPlaying()) continue;
      LogFailure([&] { player->Advance(Time::Delta() * player->timeScale); });
    }
  }
};

ClipPlayer& ClipPlayer::Add(Clip clip) {
  _clips.push_back(std::make_shared<const Clip>(std::move(clip)));
  return *this;
}

ClipPlayer& ClipPlayer::Add(Skin skin) {
  _skins.push_back(std::move(skin));
  return *this;
}

bool ClipPlayer::Has(std::string_view clip) const {
  return std::ranges::find(_clips, clip, &Clip::Name) != _clips.end();
}

float ClipPlayer::Length(std::string_view clip) const { return Require(clip)->Length(); }

ClipRun ClipPlayer::Play(std::string_view clip, std::optional<bool> loop) {
  Stop();
  return Queue(clip, loop);
}

ClipRun ClipPlayer::Play() { return Play(_clips.empty() ? "" : _clips.front()->Name()); }

ClipRun ClipPlayer::Queue(std::string_view clip, std::optional<bool> loop) {
  const ClipPtr& found = Require(clip);
  // Numbers start at 1 and are not reused, so a ClipRun with number 0 matches no run and its wait
  // ends at once.
  const int number = ++_lastNumber;
  _runs.push_back({found, loop.value_or(found->IsLooping()), number});
  if (_runs.size() == 1) StartFront();
  return {*this, number};
}

void ClipPlayer::Stop() { _runs.clear(); }

void ClipPlayer::Sample(std::string_view clip, float time) {
  Stop();
  Bind(Require(clip));
  _time = time;
  Pose();
}

void ClipPlayer::ResetPose() {
  Stop();
  // With no clip bound every channel lacks a track, so Pose takes them all back to rest.
  Bind(nullptr);
  Pose();
}

std::string_view ClipPlayer::CurrentClip() const {
  return _shown ? std::string_view(_shown->Name()) : std::string_view();
}

bool ClipPlayer::HasSkin(std::string_view skin) const {
  return std::ranges::find(_skins, skin, &Skin::Name) != _skins.end();
}

void ClipPlayer::SetSkin(std::string_view skin) {
  const auto found = std::ranges::find(_skins, skin, &Skin::Name);
  if (found == _skins.end()) {
    throw std::invalid_argument(fmt::format("\"{}\" has no skin \"{}\"", GetNode().Name(), skin));
  }
  found->Dress(GetNode());
}

void ClipPlayer::SetAttachment(const std::string& slot, std::string_view attachment) {
  Node& holder = FindClipTarget(GetNode(), slot);
  const Node& shown = FindClipTarget(holder, std::string(attachment));
  // A copy, because switching a child runs components that may change the list of children.
  const std::vector<Node*> children(holder.Children().begin(), holder.Children().end());
  for (Node* child : children) child->SetActive(child == &shown);
}

Subscription ClipPlayer::On(std::string event, const Object& owner, Action handler) {
  return onEvent.Subscribe(
      owner, [event = std::move(event), handler = std::move(handler)](const std::string& name) {
        if (name == event) handler();
      });
}

void ClipPlayer::OnEnable() {
  Global<Ticker>();
  EnabledList<ClipPlayer>::Add(*this);
  if (playOnEnable && !IsPlaying()) Play();
}

void ClipPlayer::OnDisable() {
  EnabledList<ClipPlayer>::Remove(*this);
  // Dropping the runs lets the next OnEnable start the default clip afresh. Otherwise they stay,
  // and playing resumes where it was.
  if (playOnEnable) Stop();
}

const ClipPlayer::ClipPtr& ClipPlayer::Require(std::string_view clip) const {
  const auto found = std::ranges::find(_clips, clip, &Clip::Name);
  if (found != _clips.end()) return *found;
  throw std::invalid_argument(fmt::format("\"{}\" has no clip \"{}\"", GetNode().Name(), clip));
}

// Channels outlive the clips that needed them, so each keeps the rest pose from its first use.
// Their track pointers lead into the clip, which _shown keeps alive.
void ClipPlayer::Bind(const ClipPtr& clip) {
  _shown = clip;
  _time = 0;
  _nextEvent = 0;
  std::ranges::fill(_trackOfChannel, nullptr);
  if (!clip) return;

  for (const ClipTrack& track : clip->Tracks()) {
    Node& node = FindClipTarget(GetNode(), track.path);
    auto channel = std::ranges::find_if(
        _channels, [&](const ClipChannel& known) { return known.Drives(node, track.property); });
    if (channel == _channels.end()) channel = _channels.emplace(channel, node, track.property);
    _trackOfChannel.resize(_channels.size());
    _trackOfChannel[channel - _channels.begin()] = &track;
  }
}

void ClipPlayer::StartFront() {
  Bind(_runs.front().clip);
  Pose();
}

void ClipPlayer::Advance(float seconds) {
  const int number = _runs.front().number;
  _time += seconds;
  // With length 0.4, a time of 0.39995 already ends the clip and is raised to 0.4. An overshoot
  // such as 0.41 is kept for the next round of a loop.
  const bool ends = _time + kTimeSlack >= _shown->Length();
  _time = ends ? std::max(_time, _shown->Length()) : _time;
  Pose();
  // Posing may already have replaced the run, so it is checked before its events are raised, and
  // again after each one. The clip's length covers all its events, so none is left out at the end.
  if (IsPresent(number) && RaiseEventsUpTo(_time + kTimeSlack) && ends) FinishRound();
}

// False when a listener has stopped or replaced the clip.
bool ClipPlayer::RaiseEventsUpTo(float time) {
  // The copy keeps the clip and its events alive while listeners change _runs.
  const Playing run = _runs.front();
  const std::vector<ClipEvent>& events = run.clip->Events();
  while (_nextEvent < events.size() && events[_nextEvent].time <= time) {
    // The index moves on before the listener is called, so a restart from there finds its own
    // index of 0 untouched.
    onEvent.Raise(events[_nextEvent++].name);
    if (!IsPresent(run.number)) return false;
  }
  return true;
}

void ClipPlayer::FinishRound() {
  const ClipPtr clip = _shown;
  // A loop with something queued behind it ends with this round. Otherwise the overshoot carries
  // over: 0.41 in a clip of 0.4 goes on from 0.01. A length of zero must not reach fmod.
  if (_runs.front().loop && _runs.size() == 1) {
    _runs.front().reachedEnd = true;
    _time = clip->Length() > 0 ? std::fmod(_time, clip->Length()) : 0;
    _nextEvent = 0;
  } else {
    _runs.erase(_runs.begin());
    if (IsPlaying()) StartFront();
  }
  // Raised last, so listeners find the next run already started, or the player idle, and may call
  // Play. The local pointer is needed because StartFront changes _shown.
  onComplete.Raise(clip->Name());
}

void ClipPlayer::Pose() {
  // By index: showing a node runs its components, which may start another clip.
  for (std::size_t i = 0; i < _channels.size(); ++i) {
    ClipChannel& channel = _channels[i];
    if (const ClipTrack* track = _trackOfChannel[i]) {
      channel.Apply(track->At(_time));
    } else if (!channel.IsAtRest()) {
      // Written once on the change of clip; at rest the channel is left alone, so other code may
      // set the property.
      channel.Apply(channel.Neutral());
    }
  }
}

}  // namespace boltara

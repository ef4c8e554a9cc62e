/*
 * Plays a controller's states on a game object. Update passes the frame's time to Advance, which
 * takes at most one triggered transition, moves the clock, sends the passed events through
 * FireEvents and, where frames are shown, ends in Pose. Event receivers run in the middle of
 * Advance and may switch the state or destroy the animator, so both are checked again afterwards.
 * Pose keeps the transforms it found until the clip or the structure changes.
 */
#include "engine/render/animator.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/structure_version.hpp"
#include "engine/time.hpp"

namespace engine {
namespace {
const std::string kNoState;
}  // namespace

// FNV-1a, 32 bits wide, over the bytes of the name.
int32_t Animator::StringToHash(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  // Advance reads a transition's trigger of 0 as no trigger, so a real name must not hash to 0.
  if (hash == 0 && !name.empty()) {
    hash = 1;
  }
  return static_cast<int32_t>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  // Makes the next Pose look its transforms up again, even for the same clip.
  _targetsClip = nullptr;
  _triggers.clear();
  _triggers.reserve(8);
  // Room for the targets of the clip with the most curves, so entering a state allocates nothing.
  size_t curves = 0;
  if (_controller) {
    for (const AnimatorState& state : _controller->States()) {
      curves = std::max(curves, state.clip ? state.clip->Curves().size() : size_t{0});
    }
  }
  _targets.reserve(curves);
  Enter(_controller ? _controller->DefaultState() : -1);
}

void Animator::SetTrigger(int32_t id) {
  if (!IsTriggerSet(id)) {
    _triggers.push_back(id);
  }
}

void Animator::ResetTrigger(int32_t id) {
  std::erase(_triggers, id);
}

bool Animator::IsTriggerSet(int32_t id) const {
  return std::find(_triggers.begin(), _triggers.end(), id) != _triggers.end();
}

bool Animator::Play(std::string_view state) {
  const int index = _controller ? _controller->FindState(state) : -1;
  if (index < 0) {
    return false;
  }
  Enter(index);
  return true;
}

const std::string& Animator::CurrentStateName() const {
  if (!_controller || _state < 0) {
    return kNoState;
  }
  return _controller->States()[static_cast<size_t>(_state)].name;
}

void Animator::Enter(int state) {
  const int count = _controller ? static_cast<int>(_controller->States().size()) : 0;
  // An index outside the controller's states becomes -1, on which Advance and Pose do nothing.
  _state = state >= 0 && state < count ? state : -1;
  _time = 0.0f;
  // Lets the next Advance fire events at exactly time 0, which would otherwise count as already
  // passed.
  _fresh = true;
}

void Animator::Update() {
  Advance(Time::DeltaTime());
}

void Animator::Advance(float dt) {
  if (!_controller || _state < 0) {
    return;
  }
  // Most frames no trigger is set, and then no transition can fire.
  if (!_triggers.empty()) {
    for (const AnimatorTransition& t : _controller->Transitions()) {
      if (t.trigger != 0 && (t.from == _state || t.from == AnimatorController::kAnyState) &&
          IsTriggerSet(t.trigger)) {
        // The trigger is used up by the transition it fires; others stay set for a later frame.
        ResetTrigger(t.trigger);
        Enter(t.to);
        break;
      }
    }
  }
  if (_state < 0) {
    return;
  }
  const AnimatorState& state = _controller->States()[static_cast<size_t>(_state)];
  // A negative speed holds the clock still rather than running it backwards.
  const float step = std::max(0.0f, dt * _speed * state.speed);
  const AnimationClip* clip = state.clip.get();
  const int playing = _state;
  bool ended = false;
  if (clip == nullptr) {
    _fresh = false;
  } else {
    const float length = clip->Length();
    float from = _time;
    float to = _time + step;
    bool includeFrom = _fresh;
    _fresh = false;
    if (clip->Loop() && length > 0.0f) {
      // With length 1, _time 0.9 and a step of 0.3, events after 0.9 up to 1 fire here, and those
      // from 0 to about 0.2 after the loop. Each new pass includes its start, so an event at 0 is
      // not lost.
      while (to > length && _state == playing && IsAlive()) {
        FireEvents(*clip, from, length, includeFrom);
        to -= length;
        from = 0.0f;
        includeFrom = true;
      }
      _time = to;
    } else {
      _time = std::min(to, length);
      ended = to >= length;
    }
    if (_state == playing && IsAlive()) {
      // Once a clip that does not loop rests at its end, from equals to and its last events do not
      // fire again.
      FireEvents(*clip, from, std::min(to, length), includeFrom);
    }
  }
  // An event may have switched the state or destroyed the animator.
  if (!IsAlive() || _state != playing) {
    return;
  }
  // The pose is for the eye: where nothing is shown the clock, events and states run alone.
  const bool shown = Engine::Current().FramesShown();
  if (ended) {
    for (const AnimatorTransition& t : _controller->Transitions()) {
      if (t.onClipEnd && t.from == _state) {
        if (shown) {
          // Applies the ending clip's last pose before Enter resets the clock. Transforms that the
          // next clip has no curve for then keep that pose.
          Pose();
        }
        Enter(t.to);
        break;
      }
    }
  }
  if (shown) {
    Pose();
  }
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  for (const AnimationEvent& event : clip.Events()) {
    const bool after = includeFrom ? event.time >= from : event.time > from;
    if (!after || event.time > to) {
      continue;
    }
    const auto& components = GetGameObject().Components();
    // An index stays usable when a receiver adds a component, where an iterator could be
    // invalidated.
    for (size_t i = 0; i < components.size(); ++i) {
      if (!components[i]->IsAlive()) {
        continue;
      }
      if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get())) {
        receiver->OnAnimationEvent(event);
      }
    }
    // The other components still hear the event that destroyed the animator, but no later event is
    // sent.
    if (!IsAlive()) {
      return;
    }
  }
}

void Animator::Pose() {
  if (_state < 0) {
    return;
  }
  const AnimatorState& state = _controller->States()[static_cast<size_t>(_state)];
  if (!state.clip) {
    return;
  }
  // Finding each curve's transform by its path every frame costs more than the pose.
  const uint64_t version = StructureVersion();
  // The targets are raw pointers, so a change of structure must bring a new search. The size test
  // covers curves added to the same clip since the last one.
  if (_targetsClip != state.clip.get() || _targetsVersion != version ||
      _targets.size() != state.clip->Curves().size()) {
    state.clip->FindTargets(GetGameObject(), _targets);
    _targetsClip = state.clip.get();
    _targetsVersion = version;
  }
  state.clip->Pose(_targets, _time);
}

Component* Animator::CloneInto(GameObject& target) const {
  auto* clone = target.AddComponent<Animator>();
  // The found targets are not copied, because they point into this animator's hierarchy and not
  // the clone's.
  clone->_controller = _controller;
  clone->_triggers = _triggers;
  clone->_speed = _speed;
  clone->_state = _state;
  clone->_time = _time;
  clone->_fresh = _fresh;
  return clone;
}

}  // namespace engine

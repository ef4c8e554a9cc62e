#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "tween/ease.hpp"
#include "tween/tween_record.hpp"

namespace tween {

class Tweens;

// A reference to a created tween: a manager, a slot and the slot's generation. It reads as
// dead once the tween has completed or been killed (or its manager has gone), and every
// operation on a dead handle does nothing. Copies refer to the same tween.
class HandleBase {
 public:
  HandleBase() = default;

  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  // Stops the tween; a tween inside a sequence stops the whole sequence. With complete, it
  // first jumps to its end: end values set, callbacks on the way and the completion called.
  void Kill(bool complete = false) const;
  // Length of one round in seconds, without the delay; 0 once dead.
  float Duration() const;

  friend bool operator==(const HandleBase&, const HandleBase&) = default;

 protected:
  HandleBase(uint32_t manager, uint32_t index, uint32_t generation)
      : _manager(manager), _index(index), _generation(generation) {}

  Tweens* Manager() const;
  detail::Record* Resolve() const;
  void ApplyEase(Ease ease) const;
  void ApplyDelay(float seconds) const;
  void ApplyOnComplete(std::function<void()> callback) const;
  void ApplyId(std::string id) const;
  void ApplyId(int64_t id) const;
  void ApplyUnscaled(bool unscaled) const;
  void ApplyLoops(int loops) const;
  void ApplyTarget(const engine::Transform& target) const;
  void ApplyTarget(const engine::Object& target) const;

 private:
  friend class Tweens;

  uint32_t _manager = 0;
  uint32_t _index = 0;
  uint32_t _generation = 0;
};

// The chainable settings, returning the concrete handle type. Set them in the frame the tween
// is created: a tween added to a sequence keeps the delay and loops it had when it was added,
// and runs on its sequence's clock.
template <class Self>
class TweenHandle : public HandleBase {
 public:
  // Default: the manager's default ease (OutQuad) for tweens, Linear for sequences.
  Self& SetEase(Ease ease) {
    ApplyEase(ease);
    return Me();
  }
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return Me();
  }
  // Called once, when the tween reaches its end; never when it is killed without completing.
  Self& OnComplete(std::function<void()> callback) {
    ApplyOnComplete(std::move(callback));
    return Me();
  }
  Self& SetId(std::string id) {
    ApplyId(std::move(id));
    return Me();
  }
  Self& SetId(int64_t id) {
    ApplyId(id);
    return Me();
  }
  // Runs on unscaled time (true) or scaled time (false). Default: the manager's default.
  Self& SetUnscaled(bool unscaled = true) {
    ApplyUnscaled(unscaled);
    return Me();
  }
  // Plays the tween this many times, each round from its start values; -1 repeats forever.
  Self& SetLoops(int loops) {
    ApplyLoops(loops);
    return Me();
  }
  // What kill by target finds it by; the tween stops silently once the object is destroyed.
  // Tweens of a transform already have that transform as target.
  Self& SetTarget(const engine::Transform& target) {
    ApplyTarget(target);
    return Me();
  }
  Self& SetTarget(const engine::Object& target) {
    ApplyTarget(target);
    return Me();
  }

 protected:
  TweenHandle() = default;
  using HandleBase::HandleBase;

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace tween

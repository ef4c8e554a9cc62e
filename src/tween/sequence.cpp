/*
 * Forwards each building call to the manager that holds the sequence, naming where on the time
 * line the item goes. The handle stores no time line itself. Once the manager is gone, a call
 * changes nothing but still returns the handle, so a chain can carry on.
 */
#include "tween/sequence.hpp"

#include "tween/tweens.hpp"

namespace tween {

Sequence& Sequence::Append(const HandleBase& tween) {
  if (Tweens* tweens = Manager()) {
    tweens->SequenceAdd(*this, tween, Tweens::Place::End, 0.0);
  }
  return *this;
}

Sequence& Sequence::Join(const HandleBase& tween) {
  if (Tweens* tweens = Manager()) {
    tweens->SequenceAdd(*this, tween, Tweens::Place::LastStart, 0.0);
  }
  return *this;
}

Sequence& Sequence::Insert(float atTime, const HandleBase& tween) {
  if (Tweens* tweens = Manager()) {
    tweens->SequenceAdd(*this, tween, Tweens::Place::At, atTime);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (Tweens* tweens = Manager()) {
    tweens->SequenceInterval(*this, seconds);
  }
  return *this;
}

// The callback is moved on only when a manager is found; otherwise it is dropped without being
// called.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (Tweens* tweens = Manager()) {
    tweens->SequenceCallback(*this, std::move(callback), Tweens::Place::End, 0.0);
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  if (Tweens* tweens = Manager()) {
    tweens->SequenceCallback(*this, std::move(callback), Tweens::Place::At, atTime);
  }
  return *this;
}

}  // namespace tween

/*
 * Carries out handle operations by looking up the manager by id and then the record by slot and
 * generation. The lookup is repeated for each operation, so a handle whose tween has ended finds
 * nothing and its settings are ignored. Settings are written straight into the record.
 */
#include "tween/tween_handle.hpp"

#include <algorithm>

#include "tween/tweens.hpp"

namespace tween {

Tweens* HandleBase::Manager() const {
  return Tweens::FromId(_manager);
}

detail::Record* HandleBase::Resolve() const {
  Tweens* tweens = Manager();
  return tweens != nullptr ? tweens->Resolve(_index, _generation) : nullptr;
}

bool HandleBase::IsActive() const {
  return Resolve() != nullptr;
}

void HandleBase::Kill(bool complete) const {
  // The manager's Kill takes only a slot, so the generation must be checked first; otherwise an
  // old handle could stop a newer tween that reuses the slot.
  if (Resolve() != nullptr) {
    Manager()->Kill(_index, complete);
  }
}

float HandleBase::Duration() const {
  const detail::Record* r = Resolve();
  return r != nullptr ? static_cast<float>(r->duration) : 0.0f;
}

void HandleBase::ApplyEase(Ease ease) const {
  if (detail::Record* r = Resolve()) {
    r->ease = ease;
  }
}

void HandleBase::ApplyDelay(float seconds) const {
  if (detail::Record* r = Resolve()) {
    // A negative delay becomes 0.
    r->delay = std::max(0.0f, seconds);
  }
}

void HandleBase::ApplyOnComplete(std::function<void()> callback) const {
  if (detail::Record* r = Resolve()) {
    r->onComplete = std::move(callback);
  }
}

void HandleBase::ApplyId(std::string id) const {
  if (detail::Record* r = Resolve()) {
    // The type decides which field is compared, so a number set earlier no longer matches.
    r->id.type = detail::Id::Type::Text;
    r->id.text = std::move(id);
  }
}

void HandleBase::ApplyId(int64_t id) const {
  if (detail::Record* r = Resolve()) {
    r->id.type = detail::Id::Type::Number;
    r->id.number = id;
  }
}

void HandleBase::ApplyUnscaled(bool unscaled) const {
  if (detail::Record* r = Resolve()) {
    r->unscaled = unscaled;
  }
}

void HandleBase::ApplyLoops(int loops) const {
  if (detail::Record* r = Resolve()) {
    // Any negative count means forever and 0 plays once: -5 becomes -1, 0 becomes 1, 3 stays 3.
    r->loops = loops < 0 ? -1 : std::max(1, loops);
  }
}

void HandleBase::ApplyTarget(const engine::Transform& target) const {
  if (detail::Record* r = Resolve()) {
    // The key is the transform's address but the owner is its game object; KillTarget and
    // IsTweening build the same pair, and both parts must match.
    r->target = {&target, target.GetGameObject().GetHandle()};
  }
}

void HandleBase::ApplyTarget(const engine::Object& target) const {
  if (detail::Record* r = Resolve()) {
    r->target = {&target, target.GetHandle()};
  }
}

}  // namespace tween

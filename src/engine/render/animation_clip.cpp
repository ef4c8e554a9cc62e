/*
 * Stores keyframed curves and timed events and applies the curves to a hierarchy of transforms.
 * AddCurve and AddEvent keep times in order, which the binary search in Around relies on. Sample
 * finds each curve's transform with FindTargets and then calls Pose; a player may keep the targets
 * and call Pose alone. _curves, _keyRotations and the target list run in parallel, one entry for
 * each curve.
 */
#include "engine/render/animation_clip.hpp"

#include <algorithm>
#include <string_view>

#include "engine/game_object.hpp"

namespace engine {
namespace {

// Goes down one name per slash: "Body/Lid" finds Body, then Lid below it. An empty path gives root
// itself, and a name not found ends the walk with nullptr.
Transform* FindPath(Transform& root, std::string_view path) {
  Transform* current = &root;
  while (!path.empty() && current != nullptr) {
    const size_t slash = path.find('/');
    current = current->Find(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return current;
}

}  // namespace

void AnimationClip::AddCurve(TransformCurve curve) {
  // The sort is stable, so two keys at the same time keep their given order and can make a jump
  // from one value to the other.
  std::stable_sort(curve.keys.begin(), curve.keys.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  std::vector<glm::quat> rotations;
  if (curve.property == TransformProperty::LocalRotation) {
    rotations.reserve(curve.keys.size());
    for (const TransformKeyframe& key : curve.keys) {
      rotations.push_back(QuatFromEuler(key.value));
    }
  }
  _curves.push_back(std::move(curve));
  // Pushed even when empty, so that an index means the same curve here as in _curves.
  _keyRotations.push_back(std::move(rotations));
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // Inserting after events of equal time lets them fire in the order they were added.
  auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  _events.insert(at, std::move(event));
}

namespace {
// The two keys around time and how far between them it lies; nullptr for b outside the keys.
void Around(const std::vector<TransformKeyframe>& keys, float time, const TransformKeyframe*& a,
            const TransformKeyframe*& b, float& f) {
  f = 0.0f;
  b = nullptr;
  // The keys must not be empty here; the callers check that first.
  if (time <= keys.front().time) {
    a = &keys.front();
    return;
  }
  if (time >= keys.back().time) {
    a = &keys.back();
    return;
  }
  // time lies strictly between the first and last key now, so next has a key before it. Keys at 1
  // and 3 with a time of 1.5 give f = 0.25.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const TransformKeyframe& k) { return t < k.time; });
  b = &*next;
  a = &*(next - 1);
  const float span = b->time - a->time;
  f = span > 0.0f ? (time - a->time) / span : 1.0f;
}
}  // namespace

glm::vec3 AnimationClip::Evaluate(const TransformCurve& curve, float time) {
  if (curve.keys.empty()) {
    return glm::vec3(0.0f);
  }
  if (curve.property == TransformProperty::LocalRotation) {
    // Blended as quaternions and only then turned into angles, so the result can differ from
    // mixing the angles axis by axis.
    return EulerFromQuat(EvaluateRotation(curve, time));
  }
  const TransformKeyframe* a;
  const TransformKeyframe* b;
  float f;
  Around(curve.keys, time, a, b, f);
  return b == nullptr ? a->value : glm::mix(a->value, b->value, f);
}

glm::quat AnimationClip::EvaluateRotation(const TransformCurve& curve, float time) {
  if (curve.keys.empty()) {
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  }
  const TransformKeyframe* a;
  const TransformKeyframe* b;
  float f;
  Around(curve.keys, time, a, b, f);
  const glm::quat qa = QuatFromEuler(a->value);
  return b == nullptr ? qa : glm::slerp(qa, QuatFromEuler(b->value), f);
}

glm::quat AnimationClip::KeptRotation(size_t curve, float time) const {
  const std::vector<TransformKeyframe>& keys = _curves[curve].keys;
  const std::vector<glm::quat>& rotations = _keyRotations[curve];
  const TransformKeyframe* a;
  const TransformKeyframe* b;
  float f;
  Around(keys, time, a, b, f);
  // a points into keys, so its distance from the start is also the index of its kept rotation.
  const glm::quat qa = rotations[static_cast<size_t>(a - keys.data())];
  return b == nullptr ? qa : glm::slerp(qa, rotations[static_cast<size_t>(b - keys.data())], f);
}

void AnimationClip::Sample(GameObject& root, float time) const {
  std::vector<Transform*> targets;
  FindTargets(root, targets);
  Pose(targets, time);
}

void AnimationClip::FindTargets(GameObject& root, std::vector<Transform*>& targets) const {
  targets.clear();
  for (const TransformCurve& curve : _curves) {
    targets.push_back(FindPath(root.GetTransform(), curve.path));
  }
}

void AnimationClip::Pose(const std::vector<Transform*>& targets, float time) const {
  time = std::clamp(time, 0.0f, _length);
  for (size_t i = 0; i < _curves.size(); ++i) {
    const TransformCurve& curve = _curves[i];
    // Read by curve index, so targets must have been found on this clip after its last curve was
    // added.
    Transform* target = targets[i];
    if (target == nullptr || curve.keys.empty()) {
      continue;
    }
    switch (curve.property) {
      case TransformProperty::LocalPosition:
        target->SetLocalPosition(Evaluate(curve, time));
        break;
      case TransformProperty::LocalRotation:
        target->SetLocalRotation(KeptRotation(i, time));
        break;
      case TransformProperty::LocalScale:
        target->SetLocalScale(Evaluate(curve, time));
        break;
    }
  }
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

enum class TransformProperty : uint8_t {
  LocalPosition,
  LocalRotation,  // Euler angles in degrees; keys are blended as rotations
  LocalScale,
};

struct TransformKeyframe {
  float time = 0.0f;
  glm::vec3 value{0.0f};
};

// The keyframes of one property of one transform. path names the transform from the animated
// object down ("" for the object itself, "Body/Lid" for a grandchild).
struct TransformCurve {
  std::string path;
  TransformProperty property = TransformProperty::LocalPosition;
  std::vector<TransformKeyframe> keys;  // in time order
};

// A call made when playback passes a time of the clip: the named operation of the components on
// the animator's object that take animation events (AnimationEventReceiver).
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  int32_t intParameter = 0;
  float floatParameter = 0.0f;
  std::string stringParameter;
};

// Keyframed motion of a hierarchy, with events. Shared between animators (std::shared_ptr).
class AnimationClip {
 public:
  explicit AnimationClip(std::string name, float length, bool loop = false)
      : _name(std::move(name)), _length(length), _loop(loop) {}

  const std::string& Name() const { return _name; }
  float Length() const { return _length; }
  bool Loop() const { return _loop; }
  const std::vector<TransformCurve>& Curves() const { return _curves; }
  // In time order.
  const std::vector<AnimationEvent>& Events() const { return _events; }

  void AddCurve(TransformCurve curve);
  void AddEvent(AnimationEvent event);
  // Poses the hierarchy below root as it is at time (clamped to the clip); transforms that the
  // paths do not find are skipped.
  void Sample(GameObject& root, float time) const;
  // The same in two steps, for a player that keeps the targets while the structure stays
  // (StructureVersion): each curve's transform below root, or nullptr where the path finds
  // none; then the pose of those targets.
  void FindTargets(GameObject& root, std::vector<Transform*>& targets) const;
  void Pose(const std::vector<Transform*>& targets, float time) const;

  // Linear between keys, held before the first and after the last.
  static glm::vec3 Evaluate(const TransformCurve& curve, float time);
  // Rotation curves blended along the shortest arc between keys.
  static glm::quat EvaluateRotation(const TransformCurve& curve, float time);

 private:
  std::string _name;
  float _length;
  bool _loop;
  // Rotation keys as rotations, one list a curve (empty for other properties): what
  // EvaluateRotation would make from the keys' angles, made once.
  glm::quat KeptRotation(size_t curve, float time) const;

  std::vector<TransformCurve> _curves;
  std::vector<std::vector<glm::quat>> _keyRotations;
  std::vector<AnimationEvent> _events;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent. World values are derived on demand and
// kept until this transform or one above it changes.
class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return _owner; }

  glm::vec3 LocalPosition() const { return _localPosition; }
  glm::quat LocalRotation() const { return _localRotation; }
  glm::vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(const glm::vec3& value) {
    _localPosition = value;
    MarkStale();
  }
  void SetLocalRotation(const glm::quat& value) {
    _localRotation = glm::normalize(value);
    MarkStale();
  }
  void SetLocalScale(const glm::vec3& value) {
    _localScale = value;
    MarkStale();
  }
  // Euler angles in degrees, applied z, then x, then y.
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 LossyScale() const;
  glm::vec3 EulerAngles() const;
  void SetPosition(const glm::vec3& world);
  void SetRotation(const glm::quat& world);
  void SetEulerAngles(const glm::vec3& degrees);

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorldMatrix() const;
  glm::mat4 WorldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  void Rotate(const glm::vec3& eulerDegrees);  // in local space

  Transform* Parent() const { return _parent; }
  // Keeps the world placement when worldPositionStays, else the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const { return _children[static_cast<size_t>(index)]; }
  const std::vector<Transform*>& Children() const { return _children; }
  // Room for that many children, for an object that takes children while a level runs.
  void ReserveChildren(size_t count) { _children.reserve(count); }
  // Direct child by name, or nullptr.
  Transform* Find(std::string_view name) const;
  Transform* Root();
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform& other) const;

 private:
  friend class GameObject;
  friend class Engine;
  void DetachChild(Transform* child);
  // Forgets the derived world values of this transform and everything below it.
  void MarkStale() {
    if (_stale != kAllStale) {
      MarkSubtreeStale();
    }
  }
  void MarkSubtreeStale();
  const glm::mat4& World() const;

  // Which derived values need computing again. A transform with every bit set has every bit set
  // below it too, so marking stops there.
  static constexpr uint8_t kWorldStale = 1;
  static constexpr uint8_t kInverseStale = 2;
  static constexpr uint8_t kRotationStale = 4;
  static constexpr uint8_t kScaleStale = 8;
  static constexpr uint8_t kPositionStale = 16;
  static constexpr uint8_t kAllStale = 31;

  GameObject& _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable uint8_t _stale = kAllStale;
  mutable glm::mat4 _world{1.0f};
  mutable glm::mat4 _worldInverse{1.0f};
  mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 _lossyScale{1.0f};
  mutable glm::vec3 _worldPosition{0.0f};
};

// Euler helpers shared by transforms and tweens (degrees, z then x then y).
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);

}  // namespace engine

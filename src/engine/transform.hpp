#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Placement of a scene object relative to its parent. World values are derived on demand.
class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return _owner; }

  glm::vec3 LocalPosition() const { return _localPosition; }
  glm::quat LocalRotation() const { return _localRotation; }
  glm::vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(const glm::vec3& value) { _localPosition = value; }
  void SetLocalRotation(const glm::quat& value) { _localRotation = glm::normalize(value); }
  void SetLocalScale(const glm::vec3& value) { _localScale = value; }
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
  glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
  }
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
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform& other) const;

 private:
  friend class GameObject;
  friend class Engine;
  void DetachChild(Transform* child);

  GameObject& _owner;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
};

// Euler helpers shared by transforms and tweens (degrees, z then x then y).
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& rotation);

}  // namespace engine

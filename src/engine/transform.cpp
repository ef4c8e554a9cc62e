/*
 * Stores placement as local values and derives world values from the chain of parents when they
 * are asked for. Each derived value has a bit in _stale: a getter computes and clears it, a setter
 * sets all bits here and below. Computing a child's value asks the parent for its own, which
 * clears the parent's bit too, and that is why marking may stop at a transform whose bits are all
 * set. Code that changes a local value or _parent must therefore call MarkStale afterwards.
 */
#include "engine/transform.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/game_object.hpp"
#include "engine/scene.hpp"
#include "engine/structure_version.hpp"

namespace engine {

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
  // Inverse of QuatFromEuler (y * x * z order).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // For the y * x * z order this element is -sin(x); rounding can push it just past 1, where asin
  // gives NaN.
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y;
  float z;
  if (std::abs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same axis and only their combination is
    // known, so y takes it all: (90, 50, 20) comes back as (90, 30, 0).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (deg[i] < 0.0f) {
      deg[i] += 360.0f;
    }
    // Not an else: a tiny negative angle plus 360 can round to exactly 360, which has to become 0.
    if (deg[i] >= 360.0f) {
      deg[i] -= 360.0f;
    }
  }
  return deg;
}

glm::vec3 Transform::LocalEulerAngles() const {
  return EulerFromQuat(_localRotation);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  _localRotation = QuatFromEuler(degrees);
  MarkStale();
}

void Transform::MarkSubtreeStale() {
  // Set before the children are visited; a child with every bit set already is skipped together
  // with its subtree.
  _stale = kAllStale;
  for (Transform* child : _children) {
    child->MarkStale();
  }
}

glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), _localPosition);
  m *= glm::mat4_cast(_localRotation);
  return glm::scale(m, _localScale);
}

// The kept values are computed exactly as they would be afresh, so keeping them changes no
// result.
const glm::mat4& Transform::World() const {
  if ((_stale & kWorldStale) != 0) {
    // Climbs only as far as the nearest ancestor whose matrix is still kept.
    _world = _parent ? _parent->World() * LocalMatrix() : LocalMatrix();
    _stale &= static_cast<uint8_t>(~kWorldStale);
  }
  return _world;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
  return World();
}

glm::mat4 Transform::WorldToLocalMatrix() const {
  if ((_stale & kInverseStale) != 0) {
    _worldInverse = glm::inverse(World());
    _stale &= static_cast<uint8_t>(~kInverseStale);
  }
  return _worldInverse;
}

glm::vec3 Transform::Position() const {
  if (_parent == nullptr) {
    _stale &= static_cast<uint8_t>(~kPositionStale);
    return _localPosition;
  }
  if ((_stale & kPositionStale) != 0) {
    _worldPosition = _parent->TransformPoint(_localPosition);
    _stale &= static_cast<uint8_t>(~kPositionStale);
  }
  return _worldPosition;
}

// A root clears its bits too, though it keeps nothing: marking stops where every bit is set.
glm::quat Transform::Rotation() const {
  if (_parent == nullptr) {
    _stale &= static_cast<uint8_t>(~kRotationStale);
    return _localRotation;
  }
  if ((_stale & kRotationStale) != 0) {
    _worldRotation = glm::normalize(_parent->Rotation() * _localRotation);
    _stale &= static_cast<uint8_t>(~kRotationStale);
  }
  return _worldRotation;
}

glm::vec3 Transform::LossyScale() const {
  if (_parent == nullptr) {
    _stale &= static_cast<uint8_t>(~kScaleStale);
    return _localScale;
  }
  if ((_stale & kScaleStale) != 0) {
    // Multiplied axis by axis without regard to rotation, so it is only approximate when a turned
    // child hangs below an unevenly scaled parent.
    _lossyScale = _parent->LossyScale() * _localScale;
    _stale &= static_cast<uint8_t>(~kScaleStale);
  }
  return _lossyScale;
}

glm::vec3 Transform::EulerAngles() const {
  return EulerFromQuat(Rotation());
}

void Transform::SetPosition(const glm::vec3& world) {
  _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
  MarkStale();
}

void Transform::SetRotation(const glm::quat& world) {
  // World rotation is parent * local, so the parent's part is taken off from the left: a parent
  // turned 90 degrees about y and a wanted 120 leave 30.
  _localRotation =
      _parent ? glm::normalize(glm::inverse(_parent->Rotation()) * world) : glm::normalize(world);
  MarkStale();
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(QuatFromEuler(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(World() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  const glm::vec3 dir = worldTarget - Position();
  // A target at the transform's own position gives no direction, so the rotation stays.
  if (glm::length(dir) < 1e-6f) {
    return;
  }
  glm::vec3 forward = glm::normalize(dir);
  glm::vec3 up = worldUp;
  // An up vector along the view direction would make the cross product vanish. Looking straight
  // down with the default up, z steps in and right becomes (1, 0, 0).
  if (std::abs(glm::dot(forward, glm::normalize(up))) > 0.9999f) {
    up = glm::vec3(0, 0, 1);
  }
  const glm::vec3 right = glm::normalize(glm::cross(up, forward));
  const glm::vec3 trueUp = glm::cross(forward, right);
  SetRotation(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
  // Multiplying on the right turns about the transform's own axes.
  _localRotation = glm::normalize(_localRotation * QuatFromEuler(eulerDegrees));
  MarkStale();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent from this transform's own subtree would close a loop, and the walks up the chain in
  // Root and IsChildOf would not end.
  if (parent == _parent || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
    return;
  }
  // Read while the old parent is still linked, since all three are derived through it.
  const glm::vec3 worldPos = Position();
  const glm::quat worldRot = Rotation();
  const glm::vec3 worldScale = LossyScale();
  const bool wasActive = _owner.ActiveInHierarchy();
  if (_parent != nullptr) {
    _parent->DetachChild(this);
  } else {
    _owner.OnLeaveRoot();
  }
  _parent = parent;
  // The getters above have just cleared bits for values of the old parent; these must not outlive
  // the change of _parent.
  MarkStale();
  if (_parent != nullptr) {
    _parent->_children.push_back(this);
    // A child lives in its parent's scene, so it goes when that scene goes.
    Scene& parentScene = _parent->_owner.GetScene();
    if (&parentScene != &_owner.GetScene()) {
      parentScene.Adopt(_owner.GetScene(), _owner);
    }
  } else {
    _owner.OnBecomeRoot();
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
    // The new parent's scale is divided out: a world scale of 6 under a parent of scale 2 becomes
    // a local 3.
    _localScale = worldScale / parentScale;
    MarkStale();
  }
  NoteStructureChange();
  // Told last, when links, scene and placement are final, with the active state from before the
  // move to compare against.
  _owner.OnHierarchyActiveChanged(wasActive);
}

// Only takes the child out of the list; its _parent is left for the caller to change, as SetParent
// does.
void Transform::DetachChild(Transform* child) {
  NoteStructureChange();
  _children.erase(std::remove(_children.begin(), _children.end(), child), _children.end());
}

Transform* Transform::Find(std::string_view name) const {
  // Among children of the same name the first in sibling order wins.
  for (Transform* child : _children) {
    if (child->_owner.Name() == name) {
      return child;
    }
  }
  return nullptr;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->_parent != nullptr) {
    t = t->_parent;
  }
  return t;
}

void Transform::SetSiblingIndex(int index) {
  if (_parent == nullptr) {
    return;
  }
  NoteStructureChange();
  auto& siblings = _parent->_children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // The index counts the siblings without this one: moving A to 2 in A, B, C gives B, C, A, and
  // any larger index does the same.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// A transform counts as a child of itself, and so does one any number of levels below other.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t != nullptr; t = t->_parent) {
    if (t == &other) {
      return true;
    }
  }
  return false;
}

}  // namespace engine

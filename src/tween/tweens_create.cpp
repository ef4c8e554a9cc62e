/*
 * Sets up records for new tweens and works out where things sit inside sequences. A factory takes
 * a record, stores the goal and the duration and returns a handle; the start value is read later,
 * by Begin, when the tween first plays. Sequence building passes through OpenSequence, which turns
 * away a sequence that has begun, and then PlaceChild keeps the children sorted by start time. A
 * child's delay and loops are read at the moment it is added.
 */
#include "tween/tweens.hpp"

#include <algorithm>

#include "engine/log.hpp"

// Making tweens and laying out sequences.
namespace tween {

using detail::Kind;
using detail::kNone;
using detail::Record;

// Keeps the game object's handle beside the raw transform pointer and makes the transform the
// target. A negative duration becomes zero, which Goto finishes in one go.
Record& Tweens::Make(Kind kind, engine::Transform& target, float duration) {
  Record& r = _records[Allocate(kind, true)];
  r.transform = &target;
  r.transformOwner = target.GetGameObject().GetHandle();
  r.target = {&target, r.transformOwner};
  r.duration = std::max(0.0f, duration);
  return r;
}

Record& Tweens::MakeValue(Kind kind, float duration) {
  Record& r = _records[Allocate(kind, true)];
  r.duration = std::max(0.0f, duration);
  return r;
}

// Apply reads the position afresh each step and overwrites only the masked axes. With mask 0b001
// and end {5, 0, 0}, x goes to 5 while y and z stay as found, so MoveX and MoveY can run together
// on one transform.
Tween Tweens::MoveAxes(Kind kind, engine::Transform& target, const glm::vec3& end, uint8_t axes,
                       float duration) {
  Record& r = Make(kind, target, duration);
  r.axes = axes;
  r.to = glm::vec4(end, 0.0f);
  return HandleOf(r);
}

Tween Tweens::Move(engine::Transform& target, const glm::vec3& end, float duration) {
  return MoveAxes(Kind::Position, target, end, 0b111, duration);
}
Tween Tweens::MoveX(engine::Transform& target, float end, float duration) {
  return MoveAxes(Kind::Position, target, {end, 0, 0}, 0b001, duration);
}
Tween Tweens::MoveY(engine::Transform& target, float end, float duration) {
  return MoveAxes(Kind::Position, target, {0, end, 0}, 0b010, duration);
}
Tween Tweens::LocalMoveX(engine::Transform& target, float end, float duration) {
  return MoveAxes(Kind::LocalPosition, target, {end, 0, 0}, 0b001, duration);
}

Tween Tweens::Path(engine::Transform& target, std::span<const glm::vec3> waypoints, float duration,
                   const PathOptions& options) {
  Record& r = Make(Kind::Path, target, duration);
  // The curve is built in Begin, from the position the target has by then, so a delayed path still
  // sets out from where the target stands.
  r.path.SetWaypoints(waypoints, options.type, options.resolution);
  r.lookAtPath = options.lookAtPath;
  r.lookAhead = options.lookAhead;
  return HandleOf(r);
}

// Angles become a quaternion first, so from 0 to 350 degrees about one axis the target turns back
// by 10.
Tween Tweens::Rotate(engine::Transform& target, const glm::vec3& endEulerDegrees, float duration) {
  return RotateQuaternion(target, engine::QuatFromEuler(endEulerDegrees), duration);
}

Tween Tweens::RotateQuaternion(engine::Transform& target, const glm::quat& end, float duration) {
  Record& r = Make(Kind::Rotation, target, duration);
  // Slerp needs unit quaternions, and the last step writes this value to the transform as it is.
  r.toRotation = glm::normalize(end);
  return HandleOf(r);
}

Tween Tweens::LocalRotateQuaternion(engine::Transform& target, const glm::quat& end,
                                    float duration) {
  Record& r = Make(Kind::LocalRotation, target, duration);
  r.toRotation = glm::normalize(end);
  return HandleOf(r);
}

Tween Tweens::Scale(engine::Transform& target, float end, float duration) {
  return Scale(target, glm::vec3(end), duration);
}

Tween Tweens::Scale(engine::Transform& target, const glm::vec3& end, float duration) {
  Record& r = Make(Kind::Scale, target, duration);
  r.to = glm::vec4(end, 0.0f);
  return HandleOf(r);
}

// An empty getter makes the tween start from 0, and with an empty setter it runs without writing
// anything.
Tween Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration) {
  Record& r = MakeValue(Kind::Float, duration);
  r.getFloat = std::move(getter);
  r.setFloat = std::move(setter);
  r.to.x = end;
  return HandleOf(r);
}

Tween Tweens::Vec2(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                   const glm::vec2& end, float duration) {
  Record& r = MakeValue(Kind::Vector, duration);
  // Vectors of two to four components share one kind of record, so the missing ones are padded
  // with zeros here and dropped again before the setter is called.
  r.getVector = [get = std::move(getter)] { return glm::vec4(get(), 0.0f, 0.0f); };
  r.setVector = [set = std::move(setter)](const glm::vec4& v) { set(glm::vec2(v)); };
  r.to = glm::vec4(end, 0.0f, 0.0f);
  return HandleOf(r);
}

Tween Tweens::Vec3(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                   const glm::vec3& end, float duration) {
  Record& r = MakeValue(Kind::Vector, duration);
  r.getVector = [get = std::move(getter)] { return glm::vec4(get(), 0.0f); };
  r.setVector = [set = std::move(setter)](const glm::vec4& v) { set(glm::vec3(v)); };
  r.to = glm::vec4(end, 0.0f);
  return HandleOf(r);
}

Tween Tweens::Vec4(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                   const glm::vec4& end, float duration) {
  Record& r = MakeValue(Kind::Vector, duration);
  r.getVector = std::move(getter);
  r.setVector = std::move(setter);
  r.to = end;
  return HandleOf(r);
}

Sequence Tweens::NewSequence() {
  const Record& r = _records[Allocate(Kind::Sequence, true)];
  return Sequence(_id, r.self, r.generation);
}

Record* Tweens::OpenSequence(const HandleBase& sequence) {
  Record* s = Resolve(sequence._index, sequence._generation);
  if (s == nullptr || s->kind != Kind::Sequence) {
    return nullptr;
  }
  // Elapsed time counts too, because a delay passes before started is set: with a delay of 2,
  // elapsed may be 0.5 while started is still false. A nested sequence is closed because its
  // parent took its length when it was added.
  if (s->started || s->elapsed > 0.0 || s->parent != kNone) {
    engine::Log::Error("A sequence cannot be changed once it is playing or inside another");
    return nullptr;
  }
  return s;
}

void Tweens::PlaceChild(Record& sequence, uint32_t sequenceIndex, uint32_t child, double start,
                        double span) {
  // Having a parent makes Step pass the record over; from now on only the sequence drives it.
  _records[child].parent = sequenceIndex;
  auto& children = sequence.children;
  // Upper bound puts a child after those with the same start, so equal starts run in the order
  // they were added.
  const auto at =
      std::upper_bound(children.begin(), children.end(), start,
                       [](double value, const detail::Child& c) { return value < c.start; });
  children.insert(at, detail::Child{child, start});
  // The end only moves outwards: in a sequence of 3 s, a child at 1 lasting 1 changes nothing,
  // while one at 2.5 makes it 3.5.
  sequence.duration = std::max(sequence.duration, start + span);
}

void Tweens::SequenceAdd(const HandleBase& sequence, const HandleBase& child, Place place,
                         double at) {
  Record* s = OpenSequence(sequence);
  if (s == nullptr) {
    return;
  }
  // An index and generation mean something only among the records of the manager that gave them
  // out.
  if (child._manager != _id) {
    engine::Log::Error("A tween of another engine cannot join this sequence");
    return;
  }
  Record* c = Resolve(child._index, child._generation);
  if (c == nullptr) {
    return;
  }
  if (c->parent != kNone || c->started || c->elapsed > 0.0) {
    engine::Log::Error("A tween that is playing or already in a sequence cannot be added to one");
    return;
  }
  // A sequence holding itself could make Goto and ApplySequence call each other without end.
  for (uint32_t p = sequence._index; p != kNone; p = _records[p].parent) {
    if (p == child._index) {
      engine::Log::Error("A sequence cannot contain itself");
      return;
    }
  }
  // After a first tween of 1 s, one placed at End starts at 1, and another placed at LastStart
  // also starts at 1.
  const double start = place == Place::End         ? s->duration
                       : place == Place::LastStart ? s->lastTweenStart
                                                   : std::max(0.0, at);
  // Stored without the child's delay, so a tween joined to a delayed one does not inherit that
  // delay.
  s->lastTweenStart = start;
  // ApplySequence subtracts only the child's start, so the delay must be part of it. Start 1,
  // delay 0.5, duration 2 and 3 loops give a child from 1.5 to 7.5. Endless loops (negative) count
  // as one round.
  PlaceChild(*s, sequence._index, child._index, start + c->delay,
             c->duration * std::max(c->loops, 1));
}

// The callback becomes a child with no span, whose onComplete Goto runs once the sequence reaches
// its start. Placed at 5 in a sequence of 3 s, it stretches that to 5. The last tween's start
// stays, so a later join still lines up with the tween.
void Tweens::SequenceCallback(const HandleBase& sequence, std::function<void()> callback,
                              Place place, double at) {
  if (OpenSequence(sequence) == nullptr) {
    return;
  }
  const uint32_t index = Allocate(Kind::Callback, false);
  Record& s = _records[sequence._index];
  _records[index].onComplete = std::move(callback);
  PlaceChild(s, sequence._index, index, place == Place::End ? s.duration : std::max(0.0, at), 0.0);
}

// Only the end moves, so the next thing placed at End starts after the gap. Zero or negative
// seconds are ignored, as a shorter sequence could end before its children do.
void Tweens::SequenceInterval(const HandleBase& sequence, double seconds) {
  Record* s = OpenSequence(sequence);
  if (s == nullptr || seconds <= 0.0) {
    return;
  }
  s->duration += seconds;
}

}  // namespace tween

#include "tween/tweens.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <exception>
#include <string>

#include "engine/log.hpp"

// Playing tweens: the frame step, and bringing a tween (or a sequence and all it holds) to a time.
namespace tween {

using detail::Kind;
using detail::kNone;
using detail::Record;

namespace {

glm::vec4 Mix(const glm::vec4& from, const glm::vec4& to, float t) {
  return from * (1.0f - t) + to * t;
}

}  // namespace

void Tweens::Step() {
  const engine::TimeState& time = _engine.GetTime();
  Pass pass(*this);
  // What callbacks create during the pass lies beyond count and waits for the next frame.
  const size_t count = _active.size();
  for (size_t i = 0; i < count; ++i) {
    const Entry entry = _active[i];
    if (!IsLive(entry)) {
      continue;
    }
    Record& r = _records[entry.index];
    if (r.parent != kNone || r.birthFrame >= time.frameCount) {
      continue;
    }
    r.elapsed += r.unscaled ? time.unscaledDeltaTime : time.deltaTime;
    Goto(entry.index, r.elapsed - r.delay, false);
  }
}

// Brings a tween to `time` seconds after its own start (toEnd: to its very end) and fires what
// that passes. Returns false when the tween, or the sequence holding it, has been killed on the
// way; the caller must then stop touching it.
bool Tweens::Goto(uint32_t index, double time, bool toEnd) {
  // A completed tween's callback runs from its retired record, which only a pass keeps.
  assert(_passDepth > 0);
  Record& r = _records[index];
  const uint32_t generation = r.generation;
  if (r.done) {
    return true;
  }
  if (!r.CanRun()) {
    Retire(RootOf(index));
    return false;
  }
  if (!toEnd && time < 0.0) {
    return true;
  }
  if (!r.started) {
    r.started = true;
    Begin(r);
  }
  const double d = r.duration;
  bool finished = toEnd || d <= 0.0 || (r.loops >= 0 && time >= d * r.loops);
  double progress = 1.0;
  if (!finished) {
    const auto round = static_cast<int64_t>(std::floor(time / d));
    // A new round first plays out the rest of the previous one (a sequence fires its
    // remaining callbacks), then starts again from the start values.
    while (r.loop < round) {
      if (!Apply(index, 1.0, true)) {
        return false;
      }
      if (r.kind == Kind::Sequence) {
        Rewind(r);
      }
      ++r.loop;
    }
    progress = (time - static_cast<double>(round) * d) / d;
  }
  if (!Apply(index, progress, finished)) {
    return false;
  }
  if (!finished) {
    return true;
  }
  r.done = true;
  const bool topLevel = r.parent == kNone;
  if (topLevel) {
    Retire(index);
  }
  if (r.onComplete) {
    Invoke(r.onComplete);
  }
  return topLevel || r.generation == generation;
}

void Tweens::Begin(Record& r) {
  switch (r.kind) {
    case Kind::Position:
      r.from = glm::vec4(r.transform->Position(), 0.0f);
      break;
    case Kind::LocalPosition:
      r.from = glm::vec4(r.transform->LocalPosition(), 0.0f);
      break;
    case Kind::Scale:
      r.from = glm::vec4(r.transform->LocalScale(), 0.0f);
      break;
    case Kind::Rotation:
      r.fromRotation = r.transform->Rotation();
      break;
    case Kind::LocalRotation:
      r.fromRotation = r.transform->LocalRotation();
      break;
    case Kind::Path:
      r.path.Build(r.transform->Position());
      break;
    case Kind::Float:
      r.from.x = r.getFloat ? r.getFloat() : 0.0f;
      break;
    case Kind::Vector:
      r.from = r.getVector ? r.getVector() : glm::vec4(0.0f);
      break;
    case Kind::Callback:
    case Kind::Sequence:
      break;
  }
}

bool Tweens::Apply(uint32_t index, double progress, bool finished) {
  Record& r = _records[index];
  // Linear keeps double precision so that sequence callbacks fall on the right frame.
  const double eased = finished                 ? 1.0
                       : r.ease == Ease::Linear ? progress
                                                : Evaluate(r.ease, static_cast<float>(progress));
  const auto e = static_cast<float>(eased);
  switch (r.kind) {
    case Kind::Position:
    case Kind::LocalPosition: {
      const bool world = r.kind == Kind::Position;
      glm::vec3 p = world ? r.transform->Position() : r.transform->LocalPosition();
      const glm::vec4 v = Mix(r.from, r.to, e);
      for (int axis = 0; axis < 3; ++axis) {
        if ((r.axes & (1u << axis)) != 0) {
          p[axis] = v[axis];
        }
      }
      if (world) {
        r.transform->SetPosition(p);
      } else {
        r.transform->SetLocalPosition(p);
      }
      break;
    }
    case Kind::Scale:
      r.transform->SetLocalScale(glm::vec3(Mix(r.from, r.to, e)));
      break;
    case Kind::Rotation:
    case Kind::LocalRotation: {
      // glm's slerp takes the shorter arc.
      const glm::quat q = finished ? r.toRotation : glm::slerp(r.fromRotation, r.toRotation, e);
      if (r.kind == Kind::Rotation) {
        r.transform->SetRotation(q);
      } else {
        r.transform->SetLocalRotation(q);
      }
      break;
    }
    case Kind::Path:
      ApplyPath(r, e);
      break;
    case Kind::Float:
      if (r.setFloat) {
        r.setFloat(Mix(r.from, r.to, e).x);
      }
      break;
    case Kind::Vector:
      if (r.setVector) {
        r.setVector(Mix(r.from, r.to, e));
      }
      break;
    case Kind::Callback:
      break;
    case Kind::Sequence:
      return ApplySequence(index, eased, finished);
  }
  return true;
}

void Tweens::ApplyPath(Record& r, float eased) {
  const float length = r.path.Length();
  const float distance = std::clamp(eased, 0.0f, 1.0f) * length;
  const glm::vec3 p = r.path.PointAtDistance(distance);
  r.transform->SetPosition(p);
  if (!r.lookAtPath || length <= 0.0f) {
    return;
  }
  const float ahead = (r.lookAhead > 0.0f ? r.lookAhead : 0.0001f) * length;
  // At the end there is nothing ahead; keep the heading of the last stretch.
  const glm::vec3 direction = distance + ahead <= length
                                  ? r.path.PointAtDistance(distance + ahead) - p
                                  : p - r.path.PointAtDistance(length - ahead);
  if (glm::length(direction) > 0.0f) {
    r.transform->LookAt(p + glm::normalize(direction));
  }
}

bool Tweens::ApplySequence(uint32_t index, double eased, bool finished) {
  Record& r = _records[index];
  const uint32_t generation = r.generation;
  const double time = finished ? r.duration : eased * r.duration;
  // Children run in order of their start, so a tween that follows another on the same property
  // starts from where the first one ended, even when one step passes both.
  for (size_t i = 0; i < r.children.size(); ++i) {
    const detail::Child child = r.children[i];
    if (!Goto(child.index, time - child.start, finished) || r.generation != generation) {
      return false;
    }
  }
  return true;
}

// Back to the state at the start of a round: latest children first, so that where several
// tweens drive one property the earliest one's start value stays.
void Tweens::Rewind(Record& r) {
  for (size_t i = r.children.size(); i-- > 0;) {
    Record& c = _records[r.children[i].index];
    if (c.kind == Kind::Sequence) {
      Rewind(c);
    } else if (c.started && c.CanRun()) {
      Apply(c.self, 0.0, false);
    }
    c.done = false;
    c.loop = 0;
  }
}

void Tweens::Invoke(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("A tween callback failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("A tween callback failed");
  }
}

}  // namespace tween

#pragma once

#include "engine/event.hpp"

namespace Game {

// A vehicle's fixed list of steps (drive, animate, wait), each starting the next as it completes.
class IMovingSequence {
 public:
  virtual ~IMovingSequence() = default;

  // Raised after the last step.
  virtual engine::Event<>& Finished() = 0;
  // From the start pose, from the first step.
  virtual void StartSequence() = 0;
  virtual void StopSequence() = 0;
  // Steps the waiting steps' timer.
  virtual void Update(float dt) = 0;
};

}  // namespace Game

#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/event.hpp"
#include "engine/ref.hpp"
#include "game/conveyor/case_queue.hpp"

namespace Game {

class CaseData;
class PathPoint;

// One stretch of the belt: a run of path points and the cases on it, head first. A line stops as
// a whole while its head case waits at the end for the next line to take it.
class ConveyorLine : public engine::Component {
 public:
  explicit ConveyorLine(engine::GameObject& owner) : Component(owner), _queue(5) {}

  // Set in the scene: the points in travel order, and the line that takes cases from the end
  // (none for the scanner and the exit lines).
  std::vector<engine::Ref<PathPoint>> points;
  engine::Ref<ConveyorLine> nextLine;

  bool IsActive() const { return _isActive; }
  bool IsAwait() const { return _isAwait; }
  bool HasFreeSpace() const { return _hasFreeSpace; }
  PathPoint* StartPoint() const { return points.front().Get(); }
  const CaseQueue& Queue() const { return _queue; }

  // Raised when a case arriving at a point takes a different state.
  engine::Event<CaseData&> StateChanged;
  // Raised when a case arrives at the line's last point.
  engine::Event<CaseData&> Finished;

  void SetSpeed(float speed) { _speed = speed; }
  void SetActive(bool isActive) { _isActive = isActive; }
  // A new case on the start point, heading for the second point.
  void AddNew(CaseData& caseData);
  // A case handed on from another line; it travels from where it stands to the start point.
  void NewItemTransaction(CaseData& caseData);
  // Hands the head case to line without asking whether line can take it.
  void FinishedTransaction(ConveyorLine& line);
  // Takes the head case off at the end of its journey; nullptr for an empty line.
  CaseData* Dequeue();
  // Empties the queue and resets the flags; the cases and their callbacks stay as they are.
  void Clear();
  void DoUpdate();

 private:
  void MoveLine();
  void OnFinished(CaseData& caseData);
  void TryFinishedTransaction();
  void CheckFreeSpace();
  PathPoint* LastPoint() const { return points.back().Get(); }

  bool _isActive = false;
  bool _isAwait = false;
  bool _hasFreeSpace = false;
  CaseQueue _queue;
  float _speed = 0.0f;
};

}  // namespace Game

/*
 * Moves queued cases along a line's path points and passes the head case to the next line. Each
 * update first advances the cases and then, if one waits at the end, tries to hand it over.
 * Arrivals come back through the finished delegate, which is bound again whenever a case joins a
 * line, so they reach the line that holds it. Two flags steer the flow: the await flag halts the
 * whole line, and the free-space flag keeps a second case off an occupied start.
 */
#include "game/conveyor/conveyor_line.hpp"

#include "engine/time.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/conveyor/path_point.hpp"

namespace Game {

void ConveyorLine::AddNew(CaseData& caseData) {
  _queue.Enqueue(&caseData);
  CaseMover& mover = caseData.CaseMover();
  mover.SetCurrentPoint(StartPoint());
  // The line needs at least two points here, as the second is read without a check.
  mover.SetTarget(points[1].Get());
  _hasFreeSpace = false;
  caseData.SetFinishedDelegate(CaseFinished::Bind<&ConveyorLine::OnFinished>(this));
}

void ConveyorLine::NewItemTransaction(CaseData& caseData) {
  _queue.Enqueue(&caseData);
  caseData.CaseMover().SetTarget(StartPoint());
  _hasFreeSpace = false;
  caseData.SetFinishedDelegate(CaseFinished::Bind<&ConveyorLine::OnFinished>(this));
}

void ConveyorLine::FinishedTransaction(ConveyorLine& line) {
  // Only reached once a case stands at the end; an empty line has nothing to hand on.
  if (_queue.Empty()) {
    return;
  }
  CaseData* head = _queue.Dequeue();
  line.NewItemTransaction(*head);
  CheckFreeSpace();
  _isAwait = false;
}

CaseData* ConveyorLine::Dequeue() {
  _isAwait = false;
  return _queue.Empty() ? nullptr : _queue.Dequeue();
}

void ConveyorLine::Clear() {
  _queue.Clear();
  _isAwait = false;
  _hasFreeSpace = true;
}

void ConveyorLine::DoUpdate() {
  MoveLine();
  if (_isAwait) {
    TryFinishedTransaction();
  }
}

void ConveyorLine::MoveLine() {
  // Tested once: a case arriving at the end during this pass still lets those behind it move.
  if (!_isActive || _isAwait) {
    return;
  }
  const float step = _speed * engine::Time::DeltaTime();
  for (size_t i = 0; i < _queue.Count(); ++i) {
    CaseMover& mover = _queue.At(i)->CaseMover();
    if (mover.Target() != nullptr) {
      mover.Move(step);
    }
  }
}

void ConveyorLine::OnFinished(CaseData& caseData) {
  const ConveyorObjectState previous = caseData.State();
  CaseMover& mover = caseData.CaseMover();
  // The current point is still the one being left. A handed-on case therefore doesn't free the
  // start when it arrives there, only when it reaches the point after it.
  if (mover.CurrentPoint() == StartPoint()) {
    _hasFreeSpace = true;
  }
  PathPoint* reached = mover.Target();
  caseData.SetState(reached->State());
  mover.SetCurrentPoint(reached);
  mover.SetTarget(reached->NextPoint());
  if (caseData.State() != previous) {
    StateChanged.Invoke(caseData);
  }
  // Read again: a handler of StateChanged may have moved the case on.
  if (mover.CurrentPoint() == LastPoint()) {
    // Set before the event, because a handler may take the case off at once and clear the flag;
    // setting it afterwards would leave the line halted.
    _isAwait = true;
    Finished.Invoke(caseData);
  }
}

void ConveyorLine::TryFinishedTransaction() {
  ConveyorLine* next = nextLine.Get();
  if (next == nullptr) {
    return;
  }
  if (next->IsActive() && !next->IsAwait() && next->HasFreeSpace()) {
    CaseData* head = _queue.Dequeue();
    next->NewItemTransaction(*head);
    CheckFreeSpace();
    _isAwait = false;
  }
}

void ConveyorLine::CheckFreeSpace() {
  // Covers a case that leaves the line straight from its start point, where no later arrival would
  // free the space.
  if (_queue.Empty()) {
    _hasFreeSpace = true;
  }
}

}  // namespace Game

/*
 * Checks a loaded layout rule by rule, stopping at the first broken one because f.Fail throws. The
 * order of the checks matters: once the names are known to resolve, later checks dereference Find
 * without a test; once point counts are known, they use the first and last points freely; once
 * circles are ruled out, walks along nextLine are sure to end. A new check belongs after those
 * whose guarantees it uses.
 */
#include "content/scene/conveyor_layout_checks.hpp"
#include "engine/quoted_text.hpp"

#include <algorithm>

namespace content {
namespace {

using Game::ConveyorObjectState;

// Points closer than this make no progress: a case standing on its target never arrives.
constexpr float kMinimumGap = 1e-5f;

// Mirrors the place of the line in the scene file, so that an error points at the entry to edit.
std::string LinePath(const std::string& name) {
  return "lines." + name;
}
std::string PointPath(const std::string& line, size_t index) {
  return JsonFile::Index(LinePath(line) + ".points", index);
}
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// An empty name is looked up like any other, so a role left blank fails here unless a line really
// has an empty name.
void CheckNamed(const JsonFile& f, const ConveyorLayout& layout, const std::string& name,
                const std::string& path) {
  if (layout.Find(name) == nullptr) {
    f.Fail(path, "no line named " + engine::Quoted(name));
  }
}

// Has to run first: CheckRoles and the checks after it dereference the result of Find for these
// names.
void CheckNames(const JsonFile& f, const ConveyorLayout& layout) {
  CheckNamed(f, layout, layout.xrayLine, "pathSettings.XRayLine");
  CheckNamed(f, layout, layout.acceptLine, "pathSettings.AcceptLine");
  CheckNamed(f, layout, layout.denyLine, "pathSettings.DenyLine");
  for (size_t i = 0; i < layout.startLines.size(); ++i) {
    CheckNamed(f, layout, layout.startLines[i], JsonFile::Index("pathSettings.StartLines", i));
  }
  for (size_t i = 0; i < layout.updateOrder.size(); ++i) {
    const std::string at = JsonFile::Index("pathSettings.Lines", i);
    CheckNamed(f, layout, layout.updateOrder[i], at);
    // Searches only the entries before i, and find returns the end of that range when there is no
    // match. For A, B, A the entry at index 2 meets the A at index 0 and fails, so the repeat is
    // reported and not the first mention.
    if (std::find(layout.updateOrder.begin(), layout.updateOrder.begin() + i,
                  layout.updateOrder[i]) != layout.updateOrder.begin() + i) {
      f.Fail(at, "line " + engine::Quoted(layout.updateOrder[i]) + " is listed twice");
    }
  }
  for (const ConveyorLineLayout& line : layout.lines) {
    if (!line.nextLine.empty()) {
      CheckNamed(f, layout, line.nextLine, LinePath(line.name) + ".nextLine");
    }
  }
}

void CheckRoles(const JsonFile& f, const ConveyorLayout& layout) {
  if (layout.startLines.empty()) {
    f.Fail("pathSettings.StartLines", "expected at least one start line");
  }
  // Being named as a role is not enough: a line missing from updateOrder would not be stepped, and
  // its cases would stand still.
  auto mustStep = [&](const std::string& name, const char* role) {
    if (!Contains(layout.updateOrder, name)) {
      f.Fail("pathSettings.Lines",
             std::string("must list the ") + role + " " + engine::Quoted(name));
    }
  };
  for (const std::string& start : layout.startLines) {
    mustStep(start, "start line");
  }
  mustStep(layout.xrayLine, "scanner line");
  mustStep(layout.acceptLine, "accept line");
  mustStep(layout.denyLine, "deny line");
  if (!layout.Find(layout.xrayLine)->nextLine.empty()) {
    f.Fail(LinePath(layout.xrayLine) + ".nextLine",
           "the scanner line hands no case on by itself; expected null");
  }
}

// Guards the later uses of front(), back() and size() - 1, which are undefined or wrap around on
// an empty line.
void CheckPointCounts(const JsonFile& f, const ConveyorLayout& layout) {
  for (const ConveyorLineLayout& line : layout.lines) {
    if (line.points.empty()) {
      f.Fail(LinePath(line.name) + ".points", "a line needs at least one point");
    }
  }
  for (const std::string& start : layout.startLines) {
    if (layout.Find(start)->points.size() < 2) {
      f.Fail(LinePath(start) + ".points",
             "a start line needs at least two points: new cases stand on the first and head for "
             "the second");
    }
  }
}

// Follows nextLine from each line until Find returns null. The list starts with the line itself,
// so a line that names itself is caught at once. With A -> B -> C -> B the walk from A has seen A,
// B and C when it meets B again, so the message shows the lead-in too, and the reported line may
// lie outside the circle.
void CheckCycles(const JsonFile& f, const ConveyorLayout& layout) {
  for (const ConveyorLineLayout& line : layout.lines) {
    std::vector<std::string> seen{line.name};
    for (const ConveyorLineLayout* next = layout.Find(line.nextLine); next != nullptr;
         next = layout.Find(next->nextLine)) {
      if (Contains(seen, next->name)) {
        std::string circle;
        for (const std::string& name : seen) {
          circle += name + " -> ";
        }
        f.Fail(LinePath(line.name) + ".nextLine",
               "the lines run in a circle: " + circle + next->name);
      }
      seen.push_back(next->name);
    }
  }
}

// Runs after CheckCycles: every walk along nextLine ends.
void CheckExitLines(const JsonFile& f, const ConveyorLayout& layout) {
  // A judged case ends on its exit line; handed on to the other one (or back to the scanner)
  // it would be judged again and wait there beside the next case.
  for (const std::string& exit : {layout.acceptLine, layout.denyLine}) {
    // Starts at the line after the exit, so the exit is not compared with itself.
    for (const ConveyorLineLayout* next = layout.Find(layout.Find(exit)->nextLine); next != nullptr;
         next = layout.Find(next->nextLine)) {
      if (next->name == layout.acceptLine || next->name == layout.denyLine ||
          next->name == layout.xrayLine) {
        f.Fail(LinePath(exit) + ".nextLine", "the exit line " + engine::Quoted(exit) +
                                                 " leads on to " + engine::Quoted(next->name) +
                                                 ", where cases are judged or leave");
      }
    }
  }
}

// Needs a line that exists and has a point, as CheckNames and CheckPointCounts ensure.
void CheckLastState(const JsonFile& f, const ConveyorLayout& layout, const std::string& name,
                    ConveyorObjectState expected, const char* what) {
  const ConveyorLineLayout& line = *layout.Find(name);
  if (line.points.back().state != expected) {
    f.Fail(PointPath(name, line.points.size() - 1) + ".state", what);
  }
}

// Every start line leads to the scanner, and a case passes an AwaitXRay point before it waits.
void CheckWayToTheScanner(const JsonFile& f, const ConveyorLayout& layout) {
  for (const std::string& start : layout.startLines) {
    bool prepared = false;
    const ConveyorLineLayout* line = layout.Find(start);
    for (; line != nullptr; line = layout.Find(line->nextLine)) {
      // Leaves out the scanner's last point, because a case already waits there. With states
      // AwaitXRay, AwaitPlayer on the scanner only the first counts; a scanner of a single point
      // adds nothing, and the state must then occur on a line before it.
      const size_t count =
          line->name == layout.xrayLine ? line->points.size() - 1 : line->points.size();
      for (size_t i = 0; i < count; ++i) {
        prepared |= line->points[i].state == ConveyorObjectState::AwaitXRay;
      }
      if (line->name == layout.xrayLine) {
        break;
      }
    }
    // The break above leaves line set, so null means that the chain ended without meeting the
    // scanner.
    if (line == nullptr) {
      f.Fail(LinePath(start) + ".nextLine",
             "cases placed on this start line never reach the scanner line " +
                 engine::Quoted(layout.xrayLine));
    }
    if (!prepared) {
      f.Fail(LinePath(start),
             "no point on the way from this start line to the scanner's waiting point has state "
             "AwaitXRay");
    }
  }
}

// A distance equal to kMinimumGap is rejected as well.
void CheckGap(const JsonFile& f, const glm::vec3& from, const glm::vec3& to,
              const std::string& path, const std::string& what) {
  if (glm::distance(from, to) <= kMinimumGap) {
    f.Fail(path, what + " lie within 1e-5 of each other; a case would never arrive");
  }
}

void CheckGaps(const JsonFile& f, const ConveyorLayout& layout) {
  for (const ConveyorLineLayout& line : layout.lines) {
    // Starts at 1 to compare each point with its predecessor; a line of one point has no pair to
    // check.
    for (size_t i = 1; i < line.points.size(); ++i) {
      CheckGap(f, line.points[i - 1].position, line.points[i].position, PointPath(line.name, i),
               "this point and the one before it");
    }
  }
  // Measures the step from one line to the next, which no single line's points show. The error is
  // placed on the last point of the line that gives the case away.
  auto handOver = [&](const ConveyorLineLayout& from, const std::string& to) {
    const ConveyorLineLayout& next = *layout.Find(to);
    CheckGap(f, from.points.back().position, next.points.front().position,
             PointPath(from.name, from.points.size() - 1),
             "the last point and the first point of line " + engine::Quoted(to) +
                 ", which takes its cases,");
  };
  for (const ConveyorLineLayout& line : layout.lines) {
    if (!line.nextLine.empty()) {
      handOver(line, line.nextLine);
    }
  }
  // CheckRoles made sure the scanner has no nextLine, so the loop above skips it. Its cases go to
  // the accept or the deny line instead, and both steps are measured here.
  const ConveyorLineLayout& scanner = *layout.Find(layout.xrayLine);
  handOver(scanner, layout.acceptLine);
  handOver(scanner, layout.denyLine);
}

}  // namespace

void CheckConveyorLayout(const JsonFile& f, const ConveyorLayout& layout) {
  CheckNames(f, layout);
  CheckRoles(f, layout);
  CheckPointCounts(f, layout);
  CheckCycles(f, layout);
  CheckExitLines(f, layout);
  CheckLastState(f, layout, layout.xrayLine, ConveyorObjectState::AwaitPlayer,
                 "the scanner line must end in a point of state AwaitPlayer");
  CheckLastState(f, layout, layout.acceptLine, ConveyorObjectState::Accept,
                 "the accept line must end in a point of state Accept");
  CheckLastState(f, layout, layout.denyLine, ConveyorObjectState::Deny,
                 "the deny line must end in a point of state Deny");
  CheckWayToTheScanner(f, layout);
  CheckGaps(f, layout);
}

}  // namespace content

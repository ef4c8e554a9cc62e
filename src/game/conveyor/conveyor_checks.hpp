#pragma once

namespace Game {

class CaseFactory;
class PathSettings;

// Checks of the conveyor's bookkeeping for debug builds. Each broken rule is logged as an error:
// every case the factory made is in exactly one of its lists, every item view out in the scene
// belongs to a case that is out, and at most one case waits in the scanner.
class ConveyorChecks {
 public:
  // True when every rule holds.
  static bool Run(const CaseFactory& factory, const PathSettings& paths);
  static bool CheckCaseLists(const CaseFactory& factory);
  static bool CheckItemViews(const CaseFactory& factory);
  static bool CheckScanner(const PathSettings& paths);
};

}  // namespace Game

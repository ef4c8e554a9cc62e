/*
 * Compares the factory's lists, the item views in the scene and the scanner's queue with the
 * bookkeeping rules, and logs each breach. Run joins three independent checks, which read the
 * state and change none of it. The list check starts from the cases made, while the view check
 * starts from the scene's objects and looks for a case that holds each view.
 */
#include "game/conveyor/conveyor_checks.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"
#include "game/conveyor/case_factory.hpp"
#include "game/conveyor/conveyor_line.hpp"
#include "game/conveyor/path_settings.hpp"

namespace Game {
namespace {

std::string NameOf(const CaseData& caseData) {
  const BoxView* view = caseData.BoxView().Get();
  return view != nullptr ? "\"" + view->GetGameObject().Name() + "\"" : "without a view";
}

// How often the case is listed under its own model; -1 when it is listed under another one.
int CountIn(const std::vector<CaseFactory::CaseList>& lists, const CaseData& caseData) {
  int count = 0;
  for (const CaseFactory::CaseList& list : lists) {
    for (const CaseData* listed : list.cases) {
      if (listed != &caseData) {
        continue;
      }
      if (list.index != caseData.SettingsIndex()) {
        // One listing under a wrong model outweighs any right ones, so the search ends here.
        return -1;
      }
      ++count;
    }
  }
  return count;
}

// Only active lists are searched, so a shown view that is held by a case in a free list counts as
// a breach.
bool HoldsView(const CaseFactory& factory, const BoxItemView& view) {
  for (const CaseFactory::CaseList& list : factory.ActiveCases()) {
    for (const CaseData* caseData : list.cases) {
      for (const BoxItemData& item : caseData->Items()) {
        if (item.BoxItemView().Get() == &view) {
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

bool ConveyorChecks::Run(const CaseFactory& factory, const PathSettings& paths) {
  // The results are stored first because joining the calls with && would skip the later checks,
  // and their log lines, after a failure.
  const bool lists = CheckCaseLists(factory);
  const bool views = CheckItemViews(factory);
  const bool scanner = CheckScanner(paths);
  return lists && views && scanner;
}

bool ConveyorChecks::CheckCaseLists(const CaseFactory& factory) {
  bool ok = true;
  for (const auto& caseData : factory.AllCases()) {
    const int active = CountIn(factory.ActiveCases(), *caseData);
    const int free = CountIn(factory.FreeCases(), *caseData);
    // One active and no free listing gives 1 and passes; a lost case gives 0 and a case in both
    // lists gives 2. The negative results need their own test, since -1 and 2 would also add up to
    // 1.
    if (active < 0 || free < 0 || active + free != 1) {
      engine::Log::Error("Conveyor check: case " + NameOf(*caseData) + " of model " +
                         std::to_string(caseData->SettingsIndex()) +
                         " is not in exactly one list of its model");
      ok = false;
    }
  }
  return ok;
}

bool ConveyorChecks::CheckItemViews(const CaseFactory& factory) {
  bool ok = true;
  engine::Engine& engine = engine::Engine::Current();
  for (int i = 0; i < engine.SceneCount(); ++i) {
    for (const auto& object : engine.GetSceneAt(i).Objects()) {
      // Hidden views are passed over, as they may be waiting for reuse.
      if (!object->IsAlive() || !object->ActiveInHierarchy()) {
        continue;
      }
      const BoxItemView* view = object->GetComponent<BoxItemView>();
      if (view != nullptr && !HoldsView(factory, *view)) {
        engine::Log::Error("Conveyor check: item view \"" + object->Name() +
                           "\" is out but belongs to no case that is out");
        ok = false;
      }
    }
  }
  return ok;
}

bool ConveyorChecks::CheckScanner(const PathSettings& paths) {
  const ConveyorLine* scanner = paths.XRayLine.Get();
  // A layout without a scanner has nothing to break this rule.
  if (scanner == nullptr) {
    return true;
  }
  int waiting = 0;
  for (size_t i = 0; i < scanner->Queue().Count(); ++i) {
    // The queue may hold several cases; only those in the waiting state count.
    if (scanner->Queue().At(i)->State() == ConveyorObjectState::AwaitPlayer) {
      ++waiting;
    }
  }
  if (waiting > 1) {
    engine::Log::Error("Conveyor check: " + std::to_string(waiting) +
                       " cases wait in the scanner at once");
    return false;
  }
  return true;
}

}  // namespace Game

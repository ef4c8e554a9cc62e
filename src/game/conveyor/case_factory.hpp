#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ref.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/core/mono_singleton.hpp"

namespace Game {

class BoxFactory;
class BoxItemsFactory;
class MatchManager;

// Makes the cases that ride the conveyor and keeps them for reuse: a case that leaves the belt
// waits in the free list of its box model until that model is asked for again. A case gets its
// items only when it enters the scanner.
class CaseFactory : public MonoSingleton<CaseFactory> {
 public:
  using MonoSingleton::MonoSingleton;

  // The cases of one box model, in the order they joined the list.
  struct CaseList {
    int32_t index;
    std::vector<CaseData*> cases;
  };

  // A shown case of a random model: a free one of that model if there is one, else a new one.
  CaseData& GetRandomCase();
  // Hides the case, gives its items back and keeps it for its model.
  void ReturnCase(CaseData& caseData);
  // Takes back every case that is out.
  void ReturnAll();
  // Has the items factory fill the case, if it is one of this factory's cases that are out.
  void OnPrepareXRay(CaseData& data);
  bool IsOut(const CaseData& caseData) const;

  // Per model, in the order the models were first made; for checks and tests.
  const std::vector<CaseList>& ActiveCases() const { return _activeCases; }
  const std::vector<CaseList>& FreeCases() const { return _freeCases; }
  // Every case made in this scene, in the order they were made.
  const std::vector<std::unique_ptr<CaseData>>& AllCases() const { return _allCases; }

  static constexpr const char* kXRayLayerName = "xRay";

 protected:
  void Awake() override;

 private:
  bool TryGetFree(int32_t index, CaseData*& caseData);
  CaseData& CreateActive(int32_t index);
  CaseData& Create(int32_t index);
  void TakeBack(CaseData& caseData);
  static CaseList* Find(std::vector<CaseList>& lists, int32_t index);
  CaseList& FindOrAdd(std::vector<CaseList>& lists, int32_t index);
  // A record for a new case: one made ahead while the scene loaded, else a new one.
  std::unique_ptr<CaseData> TakeRecord(int32_t index, BoxView* boxView, BoxView* xrayView);

  const std::string _xrayLayerName = kXRayLayerName;
  const glm::vec3 _xrayBoxOffset{0.0f, 0.2f, -0.04f};
  std::vector<CaseList> _activeCases;
  std::vector<CaseList> _freeCases;
  std::vector<std::unique_ptr<CaseData>> _allCases;
  // Made while the scene loads, so that making cases during a level allocates nothing: records
  // whose subscription lists exist already, and room for the per-model lists.
  std::vector<std::unique_ptr<CaseData>> _madeAhead;
  std::vector<std::vector<CaseData*>> _spareLists;
  engine::Ref<MatchManager> _matchManager;
  engine::Ref<BoxFactory> _boxFactory;
  engine::Ref<BoxItemsFactory> _boxItemsFactory;
  int32_t _id = 0;
};

}  // namespace Game

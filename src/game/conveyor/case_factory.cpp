/*
 * Hands out cases by box model and takes them back, moving them between two sets of per-model
 * lists, active and free. GetRandomCase reuses a free case or builds one, and ReturnCase and
 * ReturnAll bring cases back. _allCases owns the records in use while the lists hold plain
 * pointers, which stay valid because the records themselves never move. Awake prepares records and
 * lists ahead, and items come later, on the PrepareXRay event.
 */
#include "game/conveyor/case_factory.hpp"

#include <algorithm>

#include "engine/render/layers.hpp"
#include "game/cases/box_factory.hpp"
#include "game/cases/box_items_factory.hpp"
#include "game/cases/box_view.hpp"
#include "game/config/settings.hpp"
#include "game/levels/random_helper.hpp"
#include "game/match/match_manager.hpp"

namespace Game {
namespace {

// Cases a scene makes at most on the shipped conveyor (15 seen over thirty levels), with room.
constexpr size_t kCasesMadeAhead = 24;
// Per-model lists: an active and a free one for each of that many models.
constexpr size_t kListsMadeAhead = 2 * 10;
constexpr size_t kListRoom = 16;

}  // namespace

void CaseFactory::Awake() {
  _activeCases.reserve(10);
  _freeCases.reserve(10);
  _allCases.reserve(kCasesMadeAhead);
  _madeAhead.reserve(kCasesMadeAhead);
  for (size_t i = 0; i < kCasesMadeAhead; ++i) {
    // Index -1 and the null views only fill the record until TakeRecord calls Reuse with real
    // ones.
    auto record = std::make_unique<CaseData>(-1, nullptr, nullptr);
    // One trip's subscription, so the mover's lists are there before the first real one.
    record->Active();
    record->Deactivate();
    _madeAhead.push_back(std::move(record));
  }
  _spareLists.resize(kListsMadeAhead);
  for (std::vector<CaseData*>& list : _spareLists) {
    list.reserve(kListRoom);
  }
  _matchManager = MatchManager::Instance();
  _boxFactory = BoxFactory::Instance();
  _boxItemsFactory = BoxItemsFactory::Instance();
  _subscriptions.Add<&CaseFactory::OnPrepareXRay>(_matchManager->PrepareXRay, this);
}

CaseData& CaseFactory::GetRandomCase() {
  // The model is rolled before the free cases are looked at, so a new case is built when this
  // model has none free, even if others do.
  const int32_t index = RandomHelper::GetRandomIndex(&Settings::BoxStorage().BoxSettings);
  CaseData* caseData = nullptr;
  if (!TryGetFree(index, caseData)) {
    caseData = &CreateActive(index);
  }
  caseData->Active();
  return *caseData;
}

void CaseFactory::ReturnCase(CaseData& caseData) {
  TakeBack(caseData);
  if (CaseList* active = Find(_activeCases, caseData.SettingsIndex())) {
    auto found = std::find(active->cases.begin(), active->cases.end(), &caseData);
    if (found != active->cases.end()) {
      active->cases.erase(found);
    }
  }
  // The free list is not searched first, so a case must be returned only once per trip or it would
  // be listed twice.
  FindOrAdd(_freeCases, caseData.SettingsIndex()).cases.push_back(&caseData);
}

void CaseFactory::ReturnAll() {
  for (CaseList& active : _activeCases) {
    // FindOrAdd may grow _freeCases, but the loop walks _activeCases, so its iteration is not
    // disturbed.
    CaseList& free = FindOrAdd(_freeCases, active.index);
    for (CaseData* caseData : active.cases) {
      TakeBack(*caseData);
      free.cases.push_back(caseData);
    }
    active.cases.clear();
  }
}

void CaseFactory::OnPrepareXRay(CaseData& data) {
  // Items go only into cases this factory has out; any others would be views of no case.
  if (IsOut(data)) {
    _boxItemsFactory->CreateItems(data);
  }
}

bool CaseFactory::IsOut(const CaseData& caseData) const {
  for (const CaseList& active : _activeCases) {
    if (active.index != caseData.SettingsIndex()) {
      continue;
    }
    // A model has at most one active list, so the first list with its index settles the answer.
    return std::find(active.cases.begin(), active.cases.end(), &caseData) != active.cases.end();
  }
  return false;
}

void CaseFactory::TakeBack(CaseData& caseData) {
  // Deactivate comes first because it walks the item list to hide the views, which must still be
  // there.
  caseData.Deactivate();
  _boxItemsFactory->DestroyItems(caseData);
}

bool CaseFactory::TryGetFree(int32_t index, CaseData*& caseData) {
  caseData = nullptr;
  CaseList* free = Find(_freeCases, index);
  if (free == nullptr || free->cases.empty()) {
    return false;
  }
  // The roll has to leave out its upper bound: with 3 free cases the valid picks are 0, 1 and 2.
  const int32_t pick = RandomHelper::GetRandom(0, static_cast<int32_t>(free->cases.size()));
  caseData = free->cases[static_cast<size_t>(pick)];
  free->cases.erase(free->cases.begin() + pick);
  FindOrAdd(_activeCases, index).cases.push_back(caseData);
  return true;
}

CaseData& CaseFactory::CreateActive(int32_t index) {
  CaseData& caseData = Create(index);
  // The empty free list is made together with the active one, so returning the case later finds it
  // ready.
  FindOrAdd(_freeCases, index);
  FindOrAdd(_activeCases, index).cases.push_back(&caseData);
  return caseData;
}

CaseData& CaseFactory::Create(int32_t index) {
  BoxStorage& storage = Settings::BoxStorage();
  const BoxSettings& settings = storage.BoxSettings[static_cast<size_t>(index)];
  const float yaw = RandomHelper::GetRandom(storage.Rotation.x, storage.Rotation.y);

  BoxView* boxView = _boxFactory->Create(index);
  engine::Transform& box = boxView->GetTransform();
  if (!settings.Colors.empty()) {
    boxView->SetColor(settings.GetRandomColor());
  }
  // Colour and yaw are rolled only when a case is built; a reused case keeps the ones it got here.
  box.SetLocalEulerAngles(box.LocalEulerAngles() + glm::vec3(0.0f, yaw, 0.0f));
  boxView->GetGameObject().SetName("box " + std::to_string(_id));
  ++_id;

  // The twin drawn by the scanner: a child that keeps the case's orientation, a little above it.
  BoxView* xrayView = _boxFactory->Create(index);
  engine::Transform& xray = xrayView->GetTransform();
  xray.SetParent(&box, true);
  xray.SetPosition(xray.Position() + _xrayBoxOffset);
  xray.SetLocalEulerAngles(glm::vec3(0.0f));
  xrayView->SetMaterial(storage.XRayMaterial);
  xrayView->GetGameObject().SetLayer(engine::Layers::NameToLayer(_xrayLayerName));

  _allCases.push_back(TakeRecord(index, boxView, xrayView));
  return *_allCases.back();
}

std::unique_ptr<CaseData> CaseFactory::TakeRecord(int32_t index, BoxView* boxView,
                                                  BoxView* xrayView) {
  if (_madeAhead.empty()) {
    return std::make_unique<CaseData>(index, boxView, xrayView);
  }
  std::unique_ptr<CaseData> record = std::move(_madeAhead.back());
  _madeAhead.pop_back();
  record->Reuse(index, boxView, xrayView);
  return record;
}

CaseFactory::CaseList* CaseFactory::Find(std::vector<CaseList>& lists, int32_t index) {
  for (CaseList& list : lists) {
    if (list.index == index) {
      return &list;
    }
  }
  return nullptr;
}

// The reference holds only until another list is added to the same vector, since growth may move
// the lists.
CaseFactory::CaseList& CaseFactory::FindOrAdd(std::vector<CaseList>& lists, int32_t index) {
  if (CaseList* found = Find(lists, index)) {
    return *found;
  }
  lists.push_back(CaseList{index, {}});
  if (!_spareLists.empty()) {
    // The swap hands over storage reserved in Awake. The 20 spare lists cover 10 models with two
    // each; after that each new list reserves its own.
    lists.back().cases.swap(_spareLists.back());
    _spareLists.pop_back();
  } else {
    lists.back().cases.reserve(kListRoom);
  }
  return lists.back();
}

}  // namespace Game

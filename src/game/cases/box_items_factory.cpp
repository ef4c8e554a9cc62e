/*
 * Fills a case by repeated attempts: each one decides permitted or outlawed, draws a type, spawns
 * a dressed view under the box and offers it to the packer, which accepts it or has it sent back.
 * The run of cases without an outlawed item carries over from case to case and steers that
 * decision. CreateItems reads the level data stored by OnLevelStarted, so that event must come
 * first.
 */
#include "game/cases/box_items_factory.hpp"

#include "engine/game_object.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"
#include "game/config/settings.hpp"
#include "game/extras/expert_mode.hpp"
#include "game/levels/random_helper.hpp"
#include "game/match/match_manager.hpp"
#include "game/pools/orb_pool/orb_pool.hpp"

namespace Game {

void BoxItemsFactory::Awake() {
  _matchManager = MatchManager::Instance();
  _caseSpaceHelper.emplace(Settings::CaseFillSeting());
  _cumulativeCounts.reserve(Settings::ItemTypes().size());
  _subscriptions.Add<&BoxItemsFactory::OnLevelStarted>(_matchManager->LevelStarted, this);
}

void BoxItemsFactory::OnLevelStarted(const LevelDataPtr& levelData) {
  // The run, the counts and the look belong to one level; a run left over from the previous level
  // would force an outlawed item too early.
  _boxesWithoutOutlaw = 0;
  _levelData = levelData;
  _counts = FillCounts{};
  _expert = ExpertMode::IsOn();
}

void BoxItemsFactory::CreateItems(CaseData& boxData) {
  const int32_t target = RandomHelper::GetRandom(2, 5);
  // Must precede the first attempt: the packer measures items against this box and drops the
  // previous case's list here.
  _caseSpaceHelper->SetCase(*boxData.BoxView());
  int32_t added = 0;
  bool hasOutlaw = false;
  int32_t attempts = 0;
  do {
    // Past the longest allowed run, the attempt is outlawed without a draw, and a refused one
    // leaves the run as it is, so the case keeps trying. A level that forbids no type has
    // nothing to outlaw: its cases would hold permitted-looking items the player must deny.
    const bool canOutlaw = !_levelData->OutlawItems().empty();
    // With an interval of 2, two cases without an outlawed item bring the run to 2, and the third
    // case is forced until an outlawed item fits or the attempts run out.
    const bool forced = canOutlaw && _boxesWithoutOutlaw >= _levelData->OutlawMaxBoxInterval();
    const bool outlawed =
        forced || (canOutlaw && RandomHelper::GetRandom(_levelData->OutlawChance()));
    _counts.forcedAttempts += forced ? 1 : 0;
    if (!outlawed) {
      if (TryAddItem(boxData, CreatePermittedItem(boxData))) {
        added += 1;
      }
    } else if (TryAddItem(boxData, CreateOutlawItem(boxData))) {
      // The increment after the loop turns this into 0 for the next case. Until then it stays
      // below any interval of 0 or more, so the remaining attempts of this case are drawn by
      // chance.
      _boxesWithoutOutlaw = -1;
      added += 1;
      hasOutlaw = true;
    }
    // Refused attempts count too, which bounds the loop when nothing more fits; a case may
    // therefore end with fewer items than its target, or none.
    attempts += 1;
  } while (attempts < _max_passes && added < target);
  _boxesWithoutOutlaw += 1;
  boxData.SetBoxType(hasOutlaw ? LevelItemType::Outlaw : LevelItemType::Permitted);
  // Rows and gaps depend on the full set of accepted items, so the layout waits until the loop has
  // ended.
  _caseSpaceHelper->Sort();
}

void BoxItemsFactory::DestroyItems(CaseData& boxData) {
  for (const BoxItemData& item : boxData.Items()) {
    // Views go back before the list is cleared, since the list supplies the references needed to
    // return them.
    ReturnItem(item);
  }
  boxData.ClearItems();
}

void BoxItemsFactory::ReturnItem(const BoxItemData& item) {
  OrbPoolObject::OrbPool::Despawn(item.BoxItemView().Get());
}

bool BoxItemsFactory::TryAddItem(CaseData& boxData, const BoxItemData& item) {
  // A pool at its bound gives no view; that attempt is lost like a refused one.
  Game::BoxItemView* view = item.BoxItemView().Get();
  engine::MeshRenderer* renderer = view != nullptr ? view->MeshRenderer() : nullptr;
  if (renderer != nullptr && _caseSpaceHelper->TryAddItem(*renderer)) {
    boxData.AddItem(item);
    return true;
  }
  // Attempts that had no view or no renderer are counted here along with those the packer turned
  // down.
  _counts.refusals += 1;
  ReturnItem(item);
  return false;
}

BoxItemData BoxItemsFactory::CreatePermittedItem(CaseData& boxData) {
  return CreateItem(boxData, _levelData->PermittedItems(), Settings::ItemTypeStorage().XRayMaterial,
                    LevelItemType::Permitted);
}

BoxItemData BoxItemsFactory::CreateOutlawItem(CaseData& boxData) {
  const ItemTypeStorage& storage = Settings::ItemTypeStorage();
  // Expert play changes the material alone; the kind stays Outlaw, so the case is still typed as
  // outlawed.
  return CreateItem(boxData, _levelData->OutlawItems(),
                    _expert ? storage.XRayMaterial : storage.XRayDenyMaterial,
                    LevelItemType::Outlaw);
}

BoxItemData BoxItemsFactory::CreateItem(CaseData& boxData, const std::vector<int32_t>& types,
                                        const std::shared_ptr<engine::Material>& material,
                                        LevelItemType kind) {
  const int32_t type = GetRandomItemIndex(types);
  Game::BoxItemView* itemTemplate =
      Settings::ItemTypes()[static_cast<size_t>(type)].GetRandomTemplate().Get();
  Game::BoxItemView* view = OrbPoolObject::OrbPool::Spawn(itemTemplate, glm::vec3(0.0f),
                                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (view != nullptr) {
    // Parented before the packer sees it, because the packer sets local angles, which are relative
    // to the box.
    view->GetTransform().SetParent(&boxData.BoxView()->GetTransform(), true);
    view->SetMaterial(material);
  }
  return BoxItemData(kind, view);
}

int32_t BoxItemsFactory::GetRandomItemIndex(const std::vector<int32_t>& indexes) {
  const std::vector<ItemTypeSettings>& itemTypes = Settings::ItemTypes();
  _cumulativeCounts.clear();
  int32_t sum = 0;
  for (const int32_t index : indexes) {
    sum += static_cast<int32_t>(itemTypes[static_cast<size_t>(index)].Templates.size());
    _cumulativeCounts.emplace_back(index, sum);
  }
  // Weighted by template count, so that every template of the listed types is equally likely.
  const int32_t r = RandomHelper::GetRandom(0, sum);
  // Template counts 2, 0 and 3 give running sums 2, 2 and 5: a draw of 0 or 1 picks the first
  // type, 2 to 4 the third. A type without templates never exceeds a draw its predecessor did not,
  // so it is not picked.
  for (const auto& [index, cumulative] : _cumulativeCounts) {
    if (cumulative > r) {
      return index;
    }
  }
  // Reached when no running sum exceeds the draw, as with an empty list; the result is then the
  // last configured type, whether listed or not.
  return static_cast<int32_t>(itemTypes.size()) - 1;
}

}  // namespace Game

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/ref.hpp"
#include "engine/render/material.hpp"
#include "game/cases/box_item_data.hpp"
#include "game/cases/case_space_helper.hpp"
#include "game/conveyor/case_data.hpp"
#include "game/core/mono_singleton.hpp"
#include "game/levels/level_data.hpp"

namespace Game {

class MatchManager;

// Decides what is inside a case entering the scanner: how many items, which of them outlawed,
// their types and templates. It spawns the item views, hangs them in the box, gives them their
// X-ray material, has the packer lay them out and records them in the case. After a run of
// cases without an outlawed item, the next case tries outlawed items until one fits.
class BoxItemsFactory : public MonoSingleton<BoxItemsFactory> {
 public:
  using MonoSingleton::MonoSingleton;

  // A level must have started.
  void CreateItems(CaseData& boxData);
  // Every item view back to its pool; the case's list ends empty.
  void DestroyItems(CaseData& boxData);

  // What the filling of the running level's cases cost, for balancing: attempts that were
  // outlawed because a run grew too long, and items the packer refused.
  struct FillCounts {
    int32_t forcedAttempts = 0;
    int32_t refusals = 0;
  };
  const FillCounts& Counts() const { return _counts; }

 protected:
  void Awake() override;

 private:
  static constexpr int32_t _max_passes = 10;

  void OnLevelStarted(const LevelDataPtr& levelData);
  void ReturnItem(const BoxItemData& item);
  bool TryAddItem(CaseData& boxData, const BoxItemData& item);
  BoxItemData CreatePermittedItem(CaseData& boxData);
  BoxItemData CreateOutlawItem(CaseData& boxData);
  BoxItemData CreateItem(CaseData& boxData, const std::vector<int32_t>& types,
                         const std::shared_ptr<engine::Material>& material, LevelItemType kind);
  int32_t GetRandomItemIndex(const std::vector<int32_t>& indexes);

  LevelDataPtr _levelData;
  // Cases in a row without an outlawed item; -1 for the rest of a case once it has one.
  int32_t _boxesWithoutOutlaw = 0;
  // Expert play draws outlawed items in the permitted look; taken when the level starts.
  bool _expert = false;
  engine::Ref<MatchManager> _matchManager;
  std::optional<CaseSpaceHelper> _caseSpaceHelper;
  // Type index and running template count, in list order; reused by every draw.
  std::vector<std::pair<int32_t, int32_t>> _cumulativeCounts;
  FillCounts _counts;
};

}  // namespace Game

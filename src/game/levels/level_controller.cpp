#include "game/levels/level_controller.hpp"

#include <algorithm>

#include "engine/stored_settings.hpp"
#include "engine/time.hpp"
#include "game/config/settings.hpp"
#include "game/core/update_manager.hpp"
#include "game/core/wrapping_math.hpp"
#include "game/levels/random_helper.hpp"
#include "game/levels/save_manager.hpp"

namespace Game {

void LevelController::Awake() {
  // The clock's subscription comes at the level's start, which then allocates nothing.
  _subscriptions.Reserve(1);
  const auto& types = Settings::ItemTypes();
  for (size_t i = 0; i < types.size(); ++i) {
    if (types[i].canBeForbidden) {
      _forbiddenItems.push_back(static_cast<int32_t>(i));
    }
  }
  _indexes.clear();
  Load();
}

void LevelController::Start() {
  GenerateRules();
}

void LevelController::Load() {
  _currentLevel = SaveManager::GetCurrentLevel();
  const int32_t last = static_cast<int32_t>(Settings::Levels().size()) - 1;
  _currentIndex = std::clamp(_currentLevel, 0, std::max(last, 0));
}

bool LevelController::IsLastLevel() const {
  return _currentIndex + 1 == static_cast<int32_t>(Settings::Levels().size());
}

void LevelController::GenerateRules() {
  const LevelSettings& settings = Settings::Levels()[static_cast<size_t>(_currentIndex)];
  _levelData = std::make_shared<Game::LevelData>(settings, SaturatingAdd(_currentLevel, 1));

  const auto& types = Settings::ItemTypes();
  for (size_t i = 0; i < types.size(); ++i) {
    if (types[i].CanUse(_currentIndex)) {
      _indexes.push_back(static_cast<int32_t>(i));
    }
  }

  const auto forbidden = [&](int32_t t) {
    return std::find(_forbiddenItems.begin(), _forbiddenItems.end(), t) != _forbiddenItems.end();
  };
  const size_t count =
      std::min({_indexes.size(), static_cast<size_t>(std::max(0, _levelData->OutlawTypesCount())),
                _forbiddenItems.size()});
  std::vector<int32_t> outlaw;
  while (outlaw.size() < count) {
    // With fewer usable forbiddable types than count the draw could never end; it stops once
    // none is left, which costs no extra draw when the configuration has enough.
    if (std::none_of(_indexes.begin(), _indexes.end(), forbidden)) {
      break;
    }
    const int32_t t = RandomHelper::GetRandom(_indexes);
    if (forbidden(t)) {
      outlaw.push_back(t);
      _indexes.erase(std::find(_indexes.begin(), _indexes.end(), t));
    }
  }
  _levelData->SetOutlawItems(std::move(outlaw));
  _levelData->SetPermittedItems(_indexes);
  _indexes.clear();
  LevelCreated.Invoke(_levelData);
}

void LevelController::StartLevel() {
  // One clock a level: a second start while it runs would count the level's time twice.
  if (_clockRunning) {
    return;
  }
  _clockRunning = true;
  _levelTime = 0.0f;
  _subscriptions.Add<&LevelController::OnUpdate>(UpdateManager::UpdateThis, this);
  LevelStarted.Invoke(_levelData);
}

void LevelController::OnUpdate() {
  _levelTime += engine::Time::DeltaTime();
  if (_levelTime >= _levelData->Time()) {
    FinishLevel();
  }
}

void LevelController::FinishLevel() {
  UpdateManager::UpdateThis.Remove<&LevelController::OnUpdate>(this);
  _clockRunning = false;
  {
    // The money stored by a subscriber and the level stored here reach the device in one
    // write: a kill between two writes would pay the level again at the next start.
    engine::PrefsBatch oneWrite;
    // Subscribers still see the finished level's number and record.
    LevelFinished.Invoke(_levelData);
    if (!IsLastLevel()) {
      _currentIndex += 1;
    }
    _currentLevel = SaturatingAdd(_currentLevel, 1);
    SaveManager::SetLevel(_currentLevel);
  }
  GenerateRules();
}

void LevelController::Restart() {
  _currentLevel = 0;
  _currentIndex = 0;
  SaveManager::SetLevel(0);
  GenerateRules();
}

void LevelController::Save() {
  SaveManager::SetLevel(_currentLevel);
}

}  // namespace Game

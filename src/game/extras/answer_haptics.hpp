#pragma once

#include <cstdint>

#include "engine/ref.hpp"
#include "game/core/mono_singleton.hpp"

namespace Game {

class MatchManager;

// A tap you feel with each judged answer, through the haptic controller (so the haptic switch
// holds): a light impact for a right answer, a heavy one for a wrong answer, which a device
// without patterned haptics gives as its plain vibration.
class AnswerHaptics : public MonoSingleton<AnswerHaptics> {
 public:
  using MonoSingleton::MonoSingleton;

  void OnPlayerAnswerResult(bool isSuccess, int32_t points);

 protected:
  void Awake() override;

 private:
  engine::Ref<MatchManager> _matchManager;
};

}  // namespace Game

#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "uikit/label.hpp"

namespace Game {

// On the results window: the level's accuracy (right of decided), its longest run of right
// answers, the records of the mode it was played in (this level counted), and a line when the
// level set a new one. Filled each time the window shows.
class ResultsStatsView : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<uikit::Label> accuracyText;
  engine::Ref<uikit::Label> runText;
  engine::Ref<uikit::Label> recordText;
  engine::Ref<uikit::Label> bestText;

 protected:
  void OnEnable() override;
};

}  // namespace Game

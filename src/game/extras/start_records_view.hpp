#pragma once

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "game/ui/start_menu_layout.hpp"
#include "uikit/label.hpp"
#include "uikit/picture.hpp"

namespace Game {

// On the start menu: the best money of one level and the longest run of right answers so far,
// those of expert play while the expert switch is on. Hidden until a level has set them; the band
// behind the line shows with it, so it reads over the scene.
class StartRecordsView : public engine::Component {
 public:
  using Component::Component;

  engine::Ref<uikit::Label> recordsText;
  engine::Ref<uikit::Picture> band;
  // The column the line is a piece of, told whether the line takes room.
  engine::Ref<StartMenuLayout> layout;
  int layoutPiece = -1;

  // Reads the stored records again (the expert switch may have changed).
  void Refresh();

 protected:
  void Start() override { Refresh(); }
};

}  // namespace Game

/*
 * Clones a picture by copying its colour, raycast flag and texture pointer; both pictures then
 * share one texture.
 */
#include "uikit/picture.hpp"

#include "engine/game_object.hpp"

namespace uikit {

engine::Component* Picture::CloneInto(engine::GameObject& target) const {
  auto* clone = target.AddComponent<Picture>();
  clone->SetColor(Color());
  clone->SetRaycastTarget(RaycastTarget());
  clone->_texture = _texture;
  return clone;
}

}  // namespace uikit

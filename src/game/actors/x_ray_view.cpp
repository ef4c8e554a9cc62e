/*
 * Hides through alpha and raycast blocking alone, leaving the object itself active.
 */
#include "game/actors/x_ray_view.hpp"

namespace Game {

void XRayView::SetActive(bool isActive) {
  if (uikit::CanvasGroup* group = canvasGroup.Get()) {
    group->SetAlpha(isActive ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(isActive);
  }
}

}  // namespace Game

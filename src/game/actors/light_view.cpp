/*
 * Switches a lamp's material and light together and lets Update count a timed lighting down.
 */
#include "game/actors/light_view.hpp"

#include "engine/time.hpp"

namespace Game {

void LightView::Start() {
  _disableMaterials = {offMaterial};
  _enaableMaterials = {onMaterial};
  // Needs the lists above filled, since it hands one of them to the renderer.
  SetActive(false);
}

void LightView::Update() {
  if (!_isActive) {
    return;
  }
  _timer -= engine::Time::DeltaTime();
  if (_timer <= 0.0f) {
    SetActive(false);
  }
}

void LightView::SetActive(float time) {
  // The bool overload leaves _timer alone, so the time is set here.
  _timer = time;
  SetActive(true);
}

void LightView::SetActive(bool isActive) {
  _isActive = isActive;
  if (engine::Renderer* body = meshRenderer.Get()) {
    body->SetSharedMaterials(isActive ? _enaableMaterials : _disableMaterials);
  }
  if (engine::Light* light = lightPoint.Get()) {
    light->SetEnabled(isActive);
  }
}

}  // namespace Game

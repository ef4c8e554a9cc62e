#include "content/scene/pools_builder.hpp"

#include <algorithm>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/template_store.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"
#include "game/pools/orb_pool/orb_pool_scene_object.hpp"

namespace content {
namespace {

// Cases out at once on the shipped conveyor: the queue before the scanner, the case in it and
// those on the way out. Every one of them may be of the same model, and each shows two views of
// that model (the case and its X-ray twin).
constexpr int32_t kCasesOut = 12;
// Items out at once of one item template: those in the cases that have passed the scanner and
// not yet come back, with room for several of them drawing the same template.
constexpr int32_t kItemsOutPerTemplate = 8;

void AddPool(engine::TemplateStore& store, engine::GameObject& pools, engine::GameObject& model,
             int32_t preload) {
  engine::GameObject& holder = store.CreateObject("Pool (" + model.Name() + ")", &pools);
  auto* pool = holder.AddComponent<OrbPoolObject::OrbPoolSceneObject>();
  pool->Template = &model;
  pool->Preload = preload;
}

}  // namespace

engine::GameObject& BuildPoolsTemplate(engine::TemplateStore& store,
                                       const Configuration& configuration) {
  engine::GameObject& pools = store.Create(kPoolsTemplate, "Pools");
  std::vector<engine::GameObject*> pooled;
  auto addOnce = [&](engine::GameObject* model, int32_t preload) {
    if (model == nullptr || std::find(pooled.begin(), pooled.end(), model) != pooled.end()) {
      return;
    }
    pooled.push_back(model);
    AddPool(store, pools, *model, preload);
  };
  if (configuration.boxes) {
    for (const Game::BoxSettings& box : configuration.boxes->BoxSettings) {
      addOnce(box.Model ? &box.Model->GetGameObject() : nullptr, 2 * kCasesOut);
    }
  }
  if (configuration.itemTypes) {
    for (const Game::ItemTypeSettings& type : configuration.itemTypes->ItemTypes) {
      for (const engine::Ref<Game::BoxItemView>& item : type.Templates) {
        addOnce(item ? &item->GetGameObject() : nullptr, kItemsOutPerTemplate);
      }
    }
  }
  return pools;
}

}  // namespace content

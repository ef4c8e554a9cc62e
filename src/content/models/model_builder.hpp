#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/models/model_description.hpp"
#include "engine/render/material.hpp"
#include "engine/template_store.hpp"
#include "game/cases/box_item_view.hpp"
#include "game/cases/box_view.hpp"

namespace content {

// Materials of the models, one per colour and metallic value, shared by every model that uses it.
class ModelMaterials {
 public:
  std::shared_ptr<engine::Material> Get(const glm::vec4& color, float metallic);

 private:
  struct Entry {
    glm::vec4 color;
    float metallic;
    std::shared_ptr<engine::Material> material;
  };
  std::vector<Entry> _entries;
};

// Builds model templates in a store. A model is one object with a renderer whose mesh joins all
// its solids; each distinct colour is a material slot, in order of first use, so slot 0 is the
// colour of the first solid (the one a box view's colour replaces).
class ModelBuilder {
 public:
  ModelBuilder(engine::TemplateStore& store, ModelMaterials& materials)
      : _store(store), _materials(materials) {}

  // With markers "InstancePoint", "DownCorner 0", ... as children of the model.
  Game::BoxView& BuildBox(const std::string& templatePath, const ModelDescription& model);
  // Centred on the middle of its bounds, where the packer expects an item's pivot.
  Game::BoxItemView& BuildItem(const std::string& templatePath, const ModelDescription& model);

 private:
  engine::GameObject& BuildBody(const std::string& templatePath, const ModelDescription& model,
                                bool centre);

  engine::TemplateStore& _store;
  ModelMaterials& _materials;
};

}  // namespace content

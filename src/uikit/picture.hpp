#pragma once

#include <memory>

#include "engine/render/texture.hpp"
#include "uikit/graphic.hpp"

namespace uikit {

// A picture filling its rectangle: a texture tinted by the colour, or the plain colour.
class Picture : public Graphic {
 public:
  using Graphic::Graphic;

  const std::shared_ptr<engine::Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<engine::Texture> texture) { _texture = std::move(texture); }

 protected:
  Component* CloneInto(engine::GameObject& target) const override;

 private:
  std::shared_ptr<engine::Texture> _texture;
};

}  // namespace uikit

#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/component.hpp"
#include "engine/render/material.hpp"
#include "uikit/rich_text.hpp"
#include "uikit/text_align.hpp"

namespace uikit {

// A label placed in the 3D scene: drawn facing the screen at its object's world position,
// over the scene, in the canvas font. Its font material gives the face colour ("_Color"), which
// the label's own colour tints (its alpha fades the text).
class WorldLabel : public engine::Component {
 public:
  explicit WorldLabel(engine::GameObject& owner);

  // Enabled labels on active objects, in the order they were enabled.
  static const std::vector<WorldLabel*>& AllLabels();

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  // Height of untagged text in world units, before the object's scale.
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  bool RichText() const { return _richText; }
  void SetRichText(bool richText);
  HorizontalAlign Horizontal() const { return _horizontal; }
  const std::vector<TextRun>& Runs() const { return _runs; }

  const std::shared_ptr<engine::Material>& SharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    _material = std::move(material);
  }
  glm::vec4 Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  // The colour it is drawn in: the material's face colour times its own.
  glm::vec4 FaceColor() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _text;
  std::vector<TextRun> _runs;
  float _fontSize = 0.3f;
  bool _richText = true;
  HorizontalAlign _horizontal = HorizontalAlign::Center;
  std::shared_ptr<engine::Material> _material;
  glm::vec4 _color{1.0f};
};

}  // namespace uikit

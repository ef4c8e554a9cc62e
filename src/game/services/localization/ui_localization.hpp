#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "uikit/label.hpp"
#include "uikit/world_label.hpp"

// Sits beside a text label: fills it from the localization table by its key when it starts,
// and colours it red when the key is missing or empty.
class UILocalization : public engine::Component {
 public:
  using Component::Component;

  // The table key (set with the scene).
  std::string _key;
  engine::Ref<uikit::Label> UiText;
  engine::Ref<uikit::WorldLabel> MeshText;

  const std::string& Key() const { return _key; }
  // Does not refresh the label.
  void SetKey(std::string key) { _key = std::move(key); }

  void Initialize();
  void Localize();
  void OnChangeLocalization() { Localize(); }
  void SetTextValue(const std::string& text);
  static std::string ParceText(const std::string& text);
  bool IsHasOutputHelper();

 protected:
  void Start() override { Initialize(); }

 private:
  void FindOutputs();
};

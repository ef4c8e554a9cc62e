#pragma once

#include "engine/component.hpp"
#include "engine/event.hpp"

namespace OrbPoolObject {

// Marker a template may carry: its clones tell listeners when the pool hands them out and when
// it takes them back.
class OrbPoolPoolable : public engine::Component {
 public:
  using Component::Component;

  engine::Event<> OnSpawn;
  engine::Event<> OnDespawn;

 protected:
  // Listeners belong to the object they were added on; a clone starts without any.
  engine::Component* CloneInto(engine::GameObject& target) const override;
};

}  // namespace OrbPoolObject

#pragma once

namespace Game {

// An element of a keyed pool: its key, and showing or hiding it.
template <class TType>
class IComplexPoolElement {
 public:
  virtual ~IComplexPoolElement() = default;
  virtual TType PoolType() const = 0;
  virtual void SetPoolType(TType type) = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

}  // namespace Game

#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Framework/PartSystem/IOrigin.h"

namespace lk {

/// What every `AMonoPart` does, whatever its origin.
class MonoPartBase : public Component, public IPart {
 public:
  bool IsEnableOnStart() const override;

 private:
  /// Enabling a part switches its object and component on; disabling it leaves them as they are.
  void PrepareToEnable() final;
};

/// What every `MonoPartHolder` does, whatever its origin. The parts belong to the scene graph.
class MonoPartHolderBase : public APartHolder {
 public:
  /// Lists every part on and below `root`, inactive ones too, and only then wakes them. Enables nothing.
  void Collect(const SceneObject& root);
  /// Adds every part on and below `root`, inactive ones too.
  void AddAllIn(const SceneObject& root);

 protected:
  using APartHolder::APartHolder;
  ~MonoPartHolderBase() = default;

  void AddWithNested(MonoPartBase& part);
  void RemoveWithNested(MonoPartBase& part);
  void AdoptAndAdd(MonoPartBase& part);

 private:
  /// Tells this origin's parts from those of the origins nested in it.
  virtual bool Accepts(const MonoPartBase& part) const = 0;

  std::vector<Ref<MonoPartBase>> FindParts(const SceneObject& root, Search search) const;
  std::vector<Ref<MonoPartBase>> FindNested(const MonoPartBase& part) const;
};

}  // namespace lk

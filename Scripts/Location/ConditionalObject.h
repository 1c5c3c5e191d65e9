/*
 * Ties the visibility of location objects to game conditions. A conditional object takes its list
 * from itself or from a shared asset, and LocationRoot hands the answer of IsPass to SetActive
 * each time it is enabled. Default objects are checked afterwards, because they look at which
 * alternatives ended up active.
 */
#pragma once

#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Scripts/Cores/Game/IGameCondition.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/Location/LocationObject.h"

namespace lk {

class LocationRoot;

/// Conditions that several objects share.
class ObjectConditionDataAsset final : public DataAsset {
 public:
  const Authored<ITriggerCondition>& Conditions() const { return _conditions; }

  void Describe(Fields& fields) override { fields("_conditions", _conditions); }

 private:
  Authored<ITriggerCondition> _conditions;
};

/// An object that is there only while its conditions pass.
class ConditionalObject final : public AMonoPart<LocationRoot>, public IHaveShowCondition {
 public:
  // Selects which of the two condition sources is read.
  enum class Type { InComponent, InDataAsset };

  bool IsInComponent() const { return _type == Type::InComponent; }
  const Authored<ITriggerCondition>& Conditions() const;

  bool IsPass(const LocationRoot& root) const override;
  void SetActive(bool value) override { Owner().SetActive(value); }
  void Describe(Fields& fields) override;

 private:
  Type _type = Type::InComponent;
  Authored<ITriggerCondition> _conditions;
  Asset<ObjectConditionDataAsset> _conditionObject;
};

/// What is shown when none of its alternatives is.
class DefaultObject final : public LocationObject {
 public:
  void CheckActive();

  void Describe(Fields& fields) override;

 private:
  Authored<ITriggerCondition> _conditions;
  // The alternatives; a single active one is enough to hide this object, whatever its own
  // conditions say.
  std::vector<Ref<ConditionalObject>> _objects;
};

}  // namespace lk

#pragma once

#include "Scripts/Cores/Data/CatalogSO.h"

namespace lk {

/// A named number of story progress. Setting a tag makes its missing ancestors present too.
class ScriptableTag final : public CatalogSO {
 public:
  /// What becomes of the tag when its value falls below 1.
  enum class CounterLogic { Infinity, RemoveWhenZero };

  const Asset<ScriptableTag>& Parent() const { return _parent; }
  bool IsRemoveZero() const { return _counterLogic == CounterLogic::RemoveWhenZero; }

  void Describe(Fields& fields) override {
    fields("_parent", _parent);
    fields("_counterLogic", _counterLogic);
  }

 private:
  Asset<ScriptableTag> _parent;
  CounterLogic _counterLogic = CounterLogic::Infinity;
};

}  // namespace lk

/*
 * Joins several conditions into one that can stand wherever a single one can. A group is itself a
 * T, so groups nest: All over A and an Any group of B and C passes when A and at least one of B
 * and C pass.
 */
#pragma once

#include <stdexcept>

#include "Engine/Serialization/Fields.h"
#include "Scripts/Cores/Game/SafeExtensions.h"

namespace lk {

enum class GroupLogic { All, Any };

/// Several conditions of the marker `T` as one. With none, All passes and Any fails.
template <class T>
class GroupConditions : public T {
 public:
  bool IsPass(GameCore& core) const final {
    if (_logic == GroupLogic::All) return SafeExtensions::IsSafeAllPass(_conditions, core);
    if (_logic == GroupLogic::Any) return SafeExtensions::IsSafeAnyPass(_conditions, core);
    // Reached only when _logic holds a value outside the enum.
    throw std::out_of_range("_logic");
  }

  void Describe(Fields& fields) final {
    fields("_logic", _logic);
    fields("_conditions", _conditions);
  }

 private:
  GroupLogic _logic = GroupLogic::All;
  Authored<T> _conditions;
};

class TriggerGroupConditions final : public GroupConditions<ITriggerCondition> {};
class DialogGroupConditions final : public GroupConditions<IDialogCondition> {};
class GenerationGroupConditions final : public GroupConditions<IGenerationCondition> {};

}  // namespace lk

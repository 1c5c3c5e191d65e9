#pragma once

#include "Engine/Core/UnknownValue.h"

namespace lk {

enum class MathEqualityLogic { Has, DoesNot, Equals, Greater, GreaterOrEquals, Less, LessOrEquals };

/// The numeric test behind tag, reputation, buff and health conditions.
namespace MathClass {

/// `Has` and `DoesNot` look at the checked value alone.
constexpr bool NeedsTargetValue(MathEqualityLogic logic) { return logic >= MathEqualityLogic::Equals; }

inline bool IsPass(MathEqualityLogic logic, int targetValue, int checkedValue) {
  switch (logic) {
    case MathEqualityLogic::Has:
      return checkedValue != 0;
    case MathEqualityLogic::DoesNot:
      return checkedValue == 0;
    case MathEqualityLogic::Equals:
      return checkedValue == targetValue;
    case MathEqualityLogic::Greater:
      return checkedValue > targetValue;
    case MathEqualityLogic::GreaterOrEquals:
      return checkedValue >= targetValue;
    case MathEqualityLogic::Less:
      return checkedValue < targetValue;
    case MathEqualityLogic::LessOrEquals:
      return checkedValue <= targetValue;
  }
  ThrowUnknown(logic);
}

}  // namespace MathClass

}  // namespace lk

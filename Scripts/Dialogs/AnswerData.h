#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Callback.h"

namespace lk {

class AnswerItem;

enum class AnswerMarkType { None, Quest, Romantic, InnerConflict };

/// What one entry of the answer list shows and does.
struct AnswerData {
  /// A text key.
  std::string Text;
  Callback<void()> OnClick;
  bool IsInteractable = true;
  bool IsNew = false;
  AnswerMarkType MarkType = AnswerMarkType::None;
  /// A finished text; empty for no tooltip.
  std::string Tooltip;
};

/// Rented entries, which the answer list takes over.
using AnswerItems = std::vector<Ref<AnswerItem>>;

}  // namespace lk

#pragma once

#include "Engine/Assets/Asset.h"
#include "Scripts/Dialogs/AnswerData.h"

namespace lk {

class DialogCash;
class DialogLayer;
class DialogSettings;
class GameCore;

/// What a menu's entries are built from. It lives for the one call that builds them.
struct MenuContext {
  Ref<AnswerItem> Rent(AnswerData data) const;
  /// The click effects of an entry.
  Callback<void()> Starting(const Asset<DialogSettings>& dialog) const;
  Callback<void()> Opening(const Asset<DialogLayer>& layer) const;

  GameCore& Core;
  /// The entries' template.
  AnswerItem& Origin;
  const DialogCash& Cash;
  Callback<void(Asset<DialogSettings>)> OnShowDialog;
  Callback<void(Asset<DialogLayer>)> OnChangeLayer;
};

}  // namespace lk

#pragma once

#include "Engine/Core/Object.h"

namespace lk {

class GameCore;

/// An authored command. Lists of them run through SafeExtensions.
class IGameAction : public virtual Object {
 public:
  virtual void Invoke(GameCore& core) = 0;
};

// An action implements the marker of every list that it may be placed in.

class IDialogAction : public virtual IGameAction {};
/// Among a dialog's end actions: the action opens what comes next, so the dialog panel stays.
class INotClosePanelDialogAction : public virtual IDialogAction {};
class IStoryAction : public virtual IGameAction {};
class ITriggerAction : public virtual IGameAction {};
class ILootAction : public virtual IGameAction {};
class IAfterBattleAction : public virtual IGameAction {};
class IBuildingAction : public virtual IGameAction {};

/// The action also runs when its dialog or scene is replayed from the memory gallery.
class IAvailInMemory : public virtual Object {};

}  // namespace lk

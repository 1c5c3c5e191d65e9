#pragma once

#include "Engine/Core/Object.h"

namespace lk {

class GameCore;

/// An authored test. Lists of them are evaluated through SafeExtensions.
class IGameCondition : public virtual Object {
 public:
  virtual bool IsPass(GameCore& core) const = 0;
};

// A condition implements the marker of every list that it may be placed in.

class IDialogCondition : public virtual IGameCondition {};
class IStoryCondition : public virtual IGameCondition {};
class ITriggerCondition : public virtual IGameCondition {};
class ILootCondition : public virtual IGameCondition {};
class IGenerationCondition : public virtual IGameCondition {};
class IExpeditionEventCondition : public virtual IGameCondition {};
class IEventCondition : public virtual IGameCondition {};

}  // namespace lk

#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"

namespace lk {

class GameCore;

/// What a save keeps of an open panel. Its kinds are registered like any other stored element.
class IPanelSaveState : public virtual Object {
 public:
  /// Opens the panel again in the loaded session.
  virtual Task<> LoadState(Ref<GameCore> core) = 0;
};

/// A panel that is written into a save while it is open.
class ISavablePage : public virtual Object {
 public:
  /// Null when there is nothing to keep.
  virtual std::shared_ptr<IPanelSaveState> GetSaveState() = 0;
};

}  // namespace lk

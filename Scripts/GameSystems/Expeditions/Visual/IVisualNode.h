#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace lk {

class VisualCore;

/// One presentation step: a change that a model has made already, to be shown when its turn comes.
/// Steps are shared-owned, and keep alive or copy whatever they show.
class IVisualNode : public virtual Object {
 public:
  /// Ends when the step has been shown. The token is cancelled when the player is disabled.
  virtual Task<> Execute(Ref<VisualCore> core, CancellationToken token) = 0;
};

using VisualNode = std::shared_ptr<IVisualNode>;

}  // namespace lk

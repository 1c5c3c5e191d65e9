#pragma once

#include "Engine/Tasks/Task.h"

namespace lk {

/// An application part with a file of its own, which is read once at start-up.
class IGlobalSavable : public virtual Object {
 public:
  virtual Task<> Load(CancellationToken token) = 0;
};

}  // namespace lk

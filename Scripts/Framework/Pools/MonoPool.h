#pragma once

#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

/// The idle copies of every template, the one returned last on top. A pool lasts as long as its template: one that lay
/// in a scene takes its idle copies along when it goes.
class MonoPool {
 public:
  static Ref<PoolableMono> Get(PoolableMono& origin);
  /// Does nothing when nothing was ever rented from `origin`. A second return is logged and ignored.
  static void Return(Ref<PoolableMono> origin, PoolableMono& item);
};

}  // namespace lk

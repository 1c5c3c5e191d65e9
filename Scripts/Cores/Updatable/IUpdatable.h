#pragma once

#include "Engine/Core/Object.h"

namespace lk {

/// The tick groups, in the order they run within a frame.
enum class TickOrder { InputHandler, Location, MagicBattle, Journey, Academy, Pawns, UI, Camera };

/// Something that `UpdateCore` ticks once a frame, from `UpdateCore::Add` until `Remove` or its destruction.
class IUpdatable : public virtual Object {
 public:
  /// Must always give the same answer.
  virtual TickOrder GetTickOrder() const = 0;
  virtual void Tick(float delta) = 0;
};

}  // namespace lk

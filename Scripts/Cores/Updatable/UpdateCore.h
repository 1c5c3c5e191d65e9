#pragma once

#include <compare>

#include "Engine/Core/OrderedSet.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"

namespace lk {

/// Decides which tick groups run: none, all of them, input alone, or input and the interface.
enum class GameState { None, RegularGameplay, Loading, UI };

/// The game's frame loop. Its groups and its state last for the whole process, across reloads of the first scene.
namespace UpdateCore {

/// One tick group. It walks a snapshot of its members, and logs and drops a member whose tick throws.
class Controller {
 public:
  explicit Controller(TickOrder order) : _order(order) {}

  TickOrder Order() const { return _order; }
  std::strong_ordering operator<=>(const Controller& other) const { return _order <=> other._order; }

  void Add(Ref<IUpdatable> item) { _items.Add(item); }
  void Remove(Ref<IUpdatable> item) { _items.Remove(item); }
  void Tick(float delta);

 private:
  TickOrder _order;
  OrderedSet<Ref<IUpdatable>> _items;
};

/// Adding a member again, or removing one that is not there, changes nothing.
void Add(Ref<IUpdatable> updatable);
void Remove(Ref<IUpdatable> updatable);

/// Null for a value outside the enumeration.
Controller* GetController(TickOrder order);

/// Takes effect in the next frame. Physics runs only in `RegularGameplay`.
void ChangeGameState(GameState state);

void Tick(float delta);

}  // namespace UpdateCore
}  // namespace lk

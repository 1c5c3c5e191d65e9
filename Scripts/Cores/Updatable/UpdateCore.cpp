/*
 * Ticks registered objects group by group, with the game state deciding which groups run. Add and
 * Remove file an object under the order it reports, and Tick walks the controllers in their array
 * order. The current state and the controllers are shared by the whole program.
 */
#include "Scripts/Cores/Updatable/UpdateCore.h"

#include <array>

#include "Engine/Core/Immortal.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Physics.h"
#include "Scripts/Framework/Pools/CacheList.h"

namespace lk::UpdateCore {
namespace {

GameState currentState = GameState::None;

auto& Controllers() {
  using enum TickOrder;
  // The entries must stand in enum order, because GetController uses the enum value as the index
  // and Tick runs them from first to last. A new group needs an entry here and a larger array.
  static Immortal<std::array<Controller, 8>> controllers(
      std::array{Controller(InputHandler), Controller(Location), Controller(MagicBattle), Controller(Journey),
                 Controller(Academy), Controller(Pawns), Controller(UI), Controller(Camera)});
  return *controllers;
}

bool TicksIn(GameState state, TickOrder order) {
  switch (state) {
    case GameState::RegularGameplay:
      return true;
    case GameState::Loading:
      return order == TickOrder::InputHandler;
    case GameState::UI:
      return order == TickOrder::InputHandler || order == TickOrder::UI;
    // Any other state, None at start-up among them, ticks nothing.
    default:
      return false;
  }
}

}  // namespace

void Controller::Tick(float delta) {
  _items.RemoveIf([](const Ref<IUpdatable>& item) { return !item; });
  for (const Ref<IUpdatable>& item : CacheList<Ref<IUpdatable>>::Get(_items)) {
    // Checked again because an earlier tick in this pass may have destroyed the item. One whose
    // tick fails is removed, so it does not fail again each frame.
    if (item && !Log::Guarded(item.Get(), [&] { Hold(*item)->Tick(delta); })) Remove(item);
  }
}

void Add(Ref<IUpdatable> updatable) { GetController(updatable->GetTickOrder())->Add(updatable); }

void Remove(Ref<IUpdatable> updatable) {
  // The order is asked for anew, so an object whose answer had changed would be looked for in the
  // wrong group.
  if (updatable) GetController(updatable->GetTickOrder())->Remove(updatable);
}

Controller* GetController(TickOrder order) {
  const auto index = static_cast<size_t>(order);
  return index < Controllers().size() ? &Controllers()[index] : nullptr;
}

void ChangeGameState(GameState state) {
  Physics::SetSimulationMode(state == GameState::RegularGameplay ? SimulationMode::FixedStep : SimulationMode::Script);
  currentState = state;
}

void Tick(float delta) {
  // Read once, so a state changed during a tick takes effect for all groups together at the next
  // call.
  const GameState state = currentState;
  for (Controller& controller : Controllers()) {
    if (TicksIn(state, controller.Order())) controller.Tick(delta);
  }
}

}  // namespace lk::UpdateCore

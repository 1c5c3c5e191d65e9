/*
 * Polls the configured inputs each tick and has the first enemy play the matching card on what
 * lies under the pointer. The part joins the update loop in development builds only, so elsewhere
 * `Tick` isn't called through it. The card goes straight to the battle model, past the hand and
 * the player's turn handling.
 */
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleCheatPart.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/SystemInfo.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Input/InputItem.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"

namespace lk {

void BattleCheatPart::Enable() {
  if (SystemInfo::IsDevelopmentBuild()) UpdateCore::Add(this);
}

void BattleCheatPart::Disable() { UpdateCore::Remove(this); }

void BattleCheatPart::Tick(float /*delta*/) {
  // All entries are checked, so several cards bound to the same input are played one after
  // another.
  for (const CheatCards& cheat : _cards) {
    if (InputCoreShortcuts::IsPressedThisFrame(cheat.input, Origin())) UseUnderPointer(*cheat.card);
  }
}

void BattleCheatPart::UseUnderPointer(const CardSettings& card) const {
  const auto battle = Origin()->Model();
  if (!battle || battle->IsEnd()) return;
  const CreatureList enemies = battle->Enemies();
  // The caster must be the front entry and also stand at position 0; otherwise the key does
  // nothing.
  if (enemies.empty() || enemies.front()->Position() != 0) return;

  CreatureModel& caster = *enemies.front();
  // A small box around the pointer instead of a single point. Each collider hit is handled by
  // itself, so overlapping creatures can all be targeted with one press.
  for (const auto& collider :
       Physics::OverlapBox(Camera::MainView().ScreenToWorld(Input::PointerPosition()), {0.1F, 0.1F})) {
    // The collider may sit on a child object, so the creature is searched for up the hierarchy.
    const auto view = collider ? collider->Owner().GetComponentInParent<CreatureView>() : nullptr;
    if (!view) continue;
    // Wraps the one guid as a span of length 1. The result is empty when the view is still on the
    // scene but the model no longer has its creature.
    const CreatureList targets = battle->GuidsToCreatures({&view->Guid(), 1});
    if (targets.empty()) {
      Log::Information("creature (" + view->Guid() + " not found. may be is dead");
    } else {
      // The temporary card lives until the end of this statement, so it exists for the length of
      // the call and no longer.
      battle->UseItem(*std::make_shared<CardItem>(caster, card), caster, targets);
    }
  }
}

void BattleCheatPart::CheatCards::Describe(Fields& fields) {
  fields("_input", input);
  fields("_card", card);
}

void BattleCheatPart::Describe(Fields& fields) { fields("_cards", _cards); }

}  // namespace lk

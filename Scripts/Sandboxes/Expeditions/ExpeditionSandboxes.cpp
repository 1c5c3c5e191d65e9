/*
 * Jumps into an expedition or into one of its events. The first sandbox uses the ordinary start,
 * while the event sandbox either runs its event directly on the game core or starts a fake
 * expedition to run it in.
 */
#include "Scripts/Sandboxes/Expeditions/ExpeditionSandboxes.h"

#include "Engine/Core/Ref.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/GameSystems/Expeditions/Events/ExpeditionEvent.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionActions.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionDifficultSettings.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionMapSettings.h"

namespace lk {

void ExpeditionSandbox::Jump(GameCore& core) {
  core.GetPart<ExpeditionsCore>()->StartExpedition(_expedition, _difficult);
}

void ExpeditionSandbox::Describe(Fields& fields) {
  ASandbox::Describe(fields);
  fields("_expedition", _expedition);
  fields("_difficult", _difficult);
}

void ExpeditionEventSandbox::Jump(GameCore& core) {
  if (!_inExpedition) {
    // On this path `_expedition` and `_difficult` are not read, so they may stay unset.
    RunExpeditionEvent::Run(core, _event);
    return;
  }
  const Ref<ExpeditionsCore> expeditions = core.GetPart<ExpeditionsCore>();
  // The last argument turns the preparation off. The next line needs the expedition at once and
  // does not wait for it.
  expeditions->StartFakeExpedition(_expedition, _difficult, false);
  expeditions->Expedition()->RunEvent(_event);
}

void ExpeditionEventSandbox::Describe(Fields& fields) {
  ASandbox::Describe(fields);
  fields("_event", _event);
  fields("_inExpedition", _inExpedition);
  fields("_expedition", _expedition);
  fields("_difficult", _difficult);
}

}  // namespace lk

/*
 * Finds the expedition part, or the run it holds, from the game core or the UI root; the UI
 * versions get the game core first and then take the same path.
 */
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Model/ExpeditionModel.h"

namespace lk {

namespace ExpeditionsCoreShortcuts {

// The return type needs lk:: because the plain name means this function inside the namespace.
Ref<lk::ExpeditionsCore> ExpeditionsCore(Ref<GameCore> core) { return core->GetPart<lk::ExpeditionsCore>(); }

Ref<lk::ExpeditionsCore> ExpeditionsCore(Ref<UIRoot> ui) { return ExpeditionsCore(GameCoreShortcuts::GameCore(ui)); }

Ref<ExpeditionModel> Expedition(Ref<GameCore> core) {
  const Ref<lk::ExpeditionsCore> expeditions = ExpeditionsCore(core);
  // A core without the part gives the same empty result as a part without a run.
  return expeditions ? expeditions->Expedition() : nullptr;
}

Ref<ExpeditionModel> Expedition(Ref<UIRoot> ui) { return Expedition(GameCoreShortcuts::GameCore(ui)); }

}  // namespace ExpeditionsCoreShortcuts

}  // namespace lk

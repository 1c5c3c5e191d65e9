/*
 * Starts a session on a save built from the preset, waits for it, and only then hands the game
 * core to `Jump`.
 */
#include "Scripts/Sandboxes/ASandbox.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Save/GameSave.h"

namespace lk {

Task<> ASandbox::Invoke(Ref<MainCore> mainCore) {
  const Ref<GameCore> core = mainCore->GetPart<GameCore>();
  // The preset is dereferenced here, so it must be set.
  co_await core->StartSession(std::make_shared<GameSave>(*_preset));
  Jump(*core);
}

void ASandbox::Describe(Fields& fields) { fields("_preset", _preset); }

}  // namespace lk

/*
 * Reaches the HUD panel through the root's game core and passes one visibility vote on to it.
 */
#include "Scripts/Framework/UI/UIRootShortcuts.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/UI/HUD/MainHUD.h"

namespace lk::UIRootShortcuts {

void SetHUDVisible(Ref<lk::UIRoot> root, bool value) {
  GameCoreShortcuts::GameCore(root)->GetPart<MainHUD>()->SetVisible(value);
}

}  // namespace lk::UIRootShortcuts

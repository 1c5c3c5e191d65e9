/*
 * Gets from one core to another through the part system. GameCore, UIRoot and the camera are found
 * among the parts of their origin, while MainCore is asked for its own part.
 */
#include "Scripts/Cores/Game/GameCoreShortcuts.h"

#include "Scripts/Cores/Cameras/CameraController.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

// The lk:: is needed because, from the parameter list on, the plain name finds the function and
// not the class.
Ref<UIRoot> GameCoreShortcuts::UIRoot(Ref<lk::GameCore> core) { return core->OriginParts().GetPart<lk::UIRoot>(); }

Ref<CameraController> GameCoreShortcuts::Camera(Ref<lk::GameCore> core) {
  return core->OriginParts().GetPart<CameraController>();
}

Ref<GameCore> GameCoreShortcuts::GameCore(Ref<MainCore> core) { return core->GetPart<lk::GameCore>(); }

Ref<GameCore> GameCoreShortcuts::GameCore(Ref<lk::UIRoot> ui) { return ui->OriginParts().GetPart<lk::GameCore>(); }

}  // namespace lk

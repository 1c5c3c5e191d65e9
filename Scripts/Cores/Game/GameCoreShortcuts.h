/*
 * Declares the lookups between MainCore, GameCore, UIRoot and the camera, with forward
 * declarations in place of their headers.
 */
#pragma once

#include "Engine/Core/Ref.h"

namespace lk {

class CameraController;
class GameCore;
class MainCore;
class UIRoot;

namespace GameCoreShortcuts {

Ref<lk::UIRoot> UIRoot(Ref<lk::GameCore> core);
Ref<CameraController> Camera(Ref<lk::GameCore> core);
Ref<lk::GameCore> GameCore(Ref<MainCore> core);
Ref<lk::GameCore> GameCore(Ref<lk::UIRoot> ui);

}  // namespace GameCoreShortcuts
}  // namespace lk

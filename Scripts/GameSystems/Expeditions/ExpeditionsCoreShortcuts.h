#pragma once

#include "Engine/Core/Ref.h"

namespace lk {

class ExpeditionModel;
class ExpeditionsCore;
class GameCore;
class UIRoot;

namespace ExpeditionsCoreShortcuts {

Ref<lk::ExpeditionsCore> ExpeditionsCore(Ref<GameCore> core);
Ref<lk::ExpeditionsCore> ExpeditionsCore(Ref<UIRoot> ui);
/// Empty when no expedition runs.
Ref<ExpeditionModel> Expedition(Ref<GameCore> core);
Ref<ExpeditionModel> Expedition(Ref<UIRoot> ui);

}  // namespace ExpeditionsCoreShortcuts

}  // namespace lk

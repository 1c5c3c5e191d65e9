/*
 * Names this folder's menu components and panels in one constant list for the engine's
 * serialization, preset rows included.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/UI/Menu/CheatPart.h"
#include "Scripts/UI/Menu/GameMenuPanel.h"
#include "Scripts/UI/Menu/MainMenuPanel.h"
#include "Scripts/UI/Menu/PresetSelectorPanel.h"

namespace lk {
namespace {

const KindList<CheatPart, GameMenuPanel, MainMenuPanel, PresetItem, PresetSelectorPanel> kKinds;

}  // namespace
}  // namespace lk

/*
 * Gives the engine's serialization the settings screen and its slider as a list.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/UI/Settings/SettingsPanel.h"
#include "Scripts/UI/Settings/SettingsSlider.h"

namespace lk {
namespace {

const KindList<SettingsPanel, SettingsSlider> kKinds;

}  // namespace
}  // namespace lk

/*
 * Puts the component widgets of this folder into one KindList; ToggleTabs, which has no Describe,
 * is not among them.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/UI/Widgets/ButtonWidgets.h"
#include "Scripts/UI/Widgets/LoaderSpinner.h"
#include "Scripts/UI/Widgets/NavigationModule.h"
#include "Scripts/UI/Widgets/TextSizers.h"

namespace lk {
namespace {

const KindList<ButtonSound, LinkOpener, RefButton, LoaderSpinner, NavigationModule, SizeByText, TextScaledBack> kKinds;

}  // namespace
}  // namespace lk

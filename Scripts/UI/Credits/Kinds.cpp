/*
 * Names the panels, the widget and the dialog action as type arguments of one file-local constant.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/UI/Credits/CreditsPanel.h"
#include "Scripts/UI/Credits/VersionEndPanel.h"
#include "Scripts/UI/Credits/VersionsWidget.h"

namespace lk {
namespace {

const KindList<CreditsPanel, NewVersionPanel, VersionsWidget, ShowVersionEnd, VersionEndPanel> kKinds;

}  // namespace
}  // namespace lk

/*
 * Instantiates one kind list for the HUD, its widgets and its pooled rows. QuestWidget and
 * TaskWidget have no include of their own here, so one of the headers above has to bring them in.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/UI/HUD/DaysWidget.h"
#include "Scripts/UI/HUD/HudHotKeys.h"
#include "Scripts/UI/HUD/LabelTooltip.h"
#include "Scripts/UI/HUD/MainHUD.h"
#include "Scripts/UI/HUD/MapButton.h"
#include "Scripts/UI/HUD/NotificationUIItem.h"
#include "Scripts/UI/HUD/NotificationsBar.h"
#include "Scripts/UI/HUD/QuestsBar.h"
#include "Scripts/UI/HUD/ResourceWidget.h"
#include "Scripts/UI/HUD/ReturnWidget.h"

namespace lk {
namespace {

const KindList<QuestsBar, QuestWidget, TaskWidget, MainHUD, DaysWidget, HudHotKeys, LabelTooltip, MapButton,
               NotificationsBar, NotificationUIItem, ResourceWidget, ReturnWidget>
    kKinds;

}  // namespace
}  // namespace lk

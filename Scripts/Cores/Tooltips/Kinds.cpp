/*
 * Lists the tooltip box and both tooltip areas as kinds for serialization.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Tooltips/TooltipHUD.h"
#include "Scripts/Cores/Tooltips/TooltipRects.h"

namespace lk {
namespace {

const KindList<TooltipHUD, MainCoreTooltipRect, UITooltipRect> kKinds;

}  // namespace
}  // namespace lk

/*
 * Gathers the UI component types into one `KindList` constant; there is no other logic.
 */
#include "Engine/Serialization/Kinds.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/LineLayout.h"
#include "Engine/UI/Raycasters.h"
#include "Engine/UI/RectClip.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"

namespace lk {

// `InputField` stands beside its base `Selectable`, as each type needs its own entry.
// `LayoutGroup` is absent: it is abstract, so no object is of that type alone.
const KindList<UIRect, Canvas, CanvasGroup, RectClip, Image, Label, HorizontalLayout, VerticalLayout, GridLayout,
               ScrollView, Selectable, Button, Toggle, Slider, Dropdown, DropdownRow, InputField, WorldRaycaster,
               UIRaycaster>
    kKinds;

}  // namespace lk

#pragma once

#include "Engine/UI/UIComponent.h"

namespace lk {

/// Cuts what is below its object to its rectangle, for the eye and for the pointer.
class RectClip final : public UIComponent {};

}  // namespace lk

/*
 * Puts the magic panel's component types in one KindList for the serialization code.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Magic/MagicPanel.h"
#include "Scripts/UI/Magic/TouchInputField.h"

namespace lk {

namespace {

const KindList<MagicPanel, ArrowItem, TouchInputField> kKinds;

}  // namespace

}  // namespace lk

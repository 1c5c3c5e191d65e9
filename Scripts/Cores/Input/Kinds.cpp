/*
 * Lists the three input kinds for serialization, in a constant private to the file.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Input/InputCore.h"

namespace lk {
namespace {

const KindList<InputItem, BindingsMap, InputCore> kKinds;

}  // namespace
}  // namespace lk

/*
 * Lists the three part classes of this folder in one kind list for the serialization layer.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Messages/ErrorHandler.h"
#include "Scripts/Cores/Messages/MessageCore.h"
#include "Scripts/Cores/Messages/NotificationCore.h"

namespace lk {
namespace {

const KindList<ErrorHandler, MessageCore, NotificationCore> kKinds;

}  // namespace
}  // namespace lk

/*
 * Puts the four panel types of this folder into one file-local KindList.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/UI/Shared/ErrorPanel.h"
#include "Scripts/UI/Shared/InputTextPanel.h"
#include "Scripts/UI/Shared/MailPanel.h"
#include "Scripts/UI/Shared/MessagePanel.h"

namespace lk {
namespace {

const KindList<ErrorPanel, InputTextPanel, MailPanel, MessagePanel> kKinds;

}  // namespace
}  // namespace lk

/*
 * Lists the history panel and its row for the serializer.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/History/HistoryPanel.h"

namespace lk {
namespace {

const KindList<HistoryPanel, HistoryUIItem> kKinds;

}  // namespace
}  // namespace lk

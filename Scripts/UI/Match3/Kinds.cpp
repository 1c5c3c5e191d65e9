#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Match3/ItemResultUI.h"
#include "Scripts/UI/Match3/PunchText.h"

namespace lk {

namespace {

const KindList<ItemResultUI, PunchText> kKinds;

}  // namespace

}  // namespace lk

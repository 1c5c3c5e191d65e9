/*
 * Lists the settings core and the cache core as kinds for serialization.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Settings/GameSettingsCore.h"
#include "Scripts/Cores/Settings/GlobalCacheCore.h"

namespace lk {
namespace {

const KindList<GameSettingsCore, GlobalCacheCore> kKinds;

}  // namespace
}  // namespace lk

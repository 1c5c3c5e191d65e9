/*
 * Lists this folder's three audio types in a constant at namespace scope, which no other code has
 * to call.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Audio/AudioCore.h"
#include "Scripts/Cores/Audio/FxSoundDelay.h"
#include "Scripts/Cores/Audio/MainMusicPlayer.h"

namespace lk {
namespace {

const KindList<AudioCore, FxSoundDelay, MainMusicPlayer> kKinds;

}  // namespace
}  // namespace lk

/*
 * Lists the story system's types for the serializer in one constant.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/StorySystem/StoryCore.h"

namespace lk {
namespace {

const KindList<Story, StoryTask, StoryCore> kKinds;

}  // namespace
}  // namespace lk

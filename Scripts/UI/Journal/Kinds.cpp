/*
 * Lists the journal's component types in one KindList for the serialization code.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Journal/CharacterItems.h"
#include "Scripts/UI/Journal/CharactersTab.h"
#include "Scripts/UI/Journal/JournalButton.h"
#include "Scripts/UI/Journal/JournalPanel.h"
#include "Scripts/UI/Journal/QuestItems.h"
#include "Scripts/UI/Journal/QuestsTab.h"

namespace lk {
namespace {

// ATab is abstract and has no entry; the two tabs that derive from it do.
const KindList<CharacterItem, CharactersTab, Journal::RememberItem, JournalButton, JournalPanel, QuestsTab,
               RomanticItem, StoryItem, TaskItem>
    kKinds;

}  // namespace
}  // namespace lk

/*
 * Holds the lookups of a dialog by key and GUID, its list of fields and the content checks that
 * belong to the dialog as a whole. PlayScene hands the dialog to the DialogPanel. The checks are
 * closures with their own copies of what they test; they get the root object and return an empty
 * text when all is well or the root is not a dialog.
 */
#include "Scripts/Dialogs/DialogSettings.h"

#include "Engine/Core/Format.h"
#include "Engine/Graphics/Sprite.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogPaths.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/UI/Dialogs/DialogPanel.h"

namespace lk {

void ConditionalNextDialog::Describe(Fields& fields) {
  fields("Conditions", Conditions);
  fields("_nextDialog", NextDialog);
}

void DialogSettings::PlayScene(MainCore& core) const {
  core.GetPart<UIRoot>()->Open<DialogPanel>({.DirectionDialog = this});
}

Ref<const IBranch> DialogSettings::FindBranch(std::string_view key) const {
  // The first match wins if two branches share a key. The first branch is not in this list, so it
  // cannot be found. The result refers to the element inside _branches.
  const auto branch = std::ranges::find(_branches, key, &DialogBranch::Key);
  return branch == _branches.end() ? nullptr : &*branch;
}

Asset<CharacterSettings> DialogSettings::FindSpeaker(std::string_view guid) const {
  const auto speaker = std::ranges::find(_speakers, guid, &AssetReference::Guid);
  return speaker == _speakers.end() ? nullptr : *speaker;
}

Reader::Check DialogSettings::CheckBranchKey(std::string key) {
  return [key = std::move(key)](const Object& root) -> std::string {
    const auto* dialog = dynamic_cast<const DialogSettings*>(&root);
    // An empty key means that no branch follows, and passes.
    if (!dialog || key.empty() || dialog->FindBranch(key)) return {};
    std::vector<std::string> keys;
    for (const DialogBranch& branch : dialog->Branches()) keys.emplace_back(branch.Key());
    return Format("the dialog has no branch \"{}\", only {}", key, JoinTexts(keys));
  };
}

Reader::Check DialogSettings::CheckLineUp(const std::vector<ChangeSpeaker>& lineUp) {
  std::vector<std::string> guids;
  for (const ChangeSpeaker& place : lineUp) guids.push_back(place.Speaker.Guid());
  return [guids = std::move(guids)](const Object& root) -> std::string {
    const auto* dialog = dynamic_cast<const DialogSettings*>(&root);
    if (!dialog) return {};
    for (const std::string& guid : guids) {
      // Names just the first stranger: with _speakers "mira" and "odile", a line-up of "mira",
      // "tom", "ann" reports "tom".
      if (!dialog->FindSpeaker(guid)) return Format("\"{}\" is not among the dialog's _speakers", guid);
    }
    return {};
  };
}

void DialogSettings::Describe(Fields& fields) {
  LocalizableSO::Describe(fields);
  fields("_mainThemeDescription", _mainThemeDescription);
  fields("_specialBackground", _specialBackground);
  fields("_speakers", _speakers);
  fields("_startSpeakers", _startSpeakers);
  fields("_firstBranch", _firstBranch);
  fields("_branches", _branches);
  fields("_nextDialog", _nextDialog);
  fields("_endActions", _endActions);
  // Stands after the reading of _startSpeakers, because CheckLineUp copies the GUIDs when called.
  fields.Check("_startSpeakers", CheckLineUp(_startSpeakers));
  fields.Check([](const Object& root) -> std::string {
    const auto* dialog = dynamic_cast<const DialogSettings*>(&root);
    // Only phrases that can be reached count. A dialog without any still passes if its first
    // branch leads straight to a menu.
    if (!dialog || DialogPaths(*dialog).ShowsAnyPhrase() || dialog->StartBranch().NextLayer()) return {};
    return "the dialog shows no line: its _firstBranch has no _phrases, nor does any branch that it leads to";
  });
}

}  // namespace lk

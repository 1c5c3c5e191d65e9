/*
 * Lists the fields of a branch and attaches the content checks of its phrases and of where it
 * leads. Each check is handed the root object, casts it to DialogSettings, finds its branch there
 * again and returns the text of a problem, or an empty text when there is none or the root is
 * something else. What can be on stage and which branches can be met comes from DialogPaths; the
 * questions about answers and wording go to PhraseChecks.
 */
#include "Scripts/Dialogs/DialogBranch.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogPaths.h"
#include "Scripts/Dialogs/DialogSettings.h"
#include "Scripts/Dialogs/PhraseChecks.h"
#include "Scripts/GameSystems/CharsCore/CharacterSettings.h"
#include "Scripts/UI/Dialogs/ACharacterView.h"

namespace lk {
namespace {

const IBranch* Locate(const DialogSettings& dialog, bool isFirst, const std::string& key) {
  return isFirst ? &dialog.StartBranch() : dialog.FindBranch(key).Get();
}

/// The branch's place in the file: the first branch comes before the others.
std::ptrdiff_t Order(const DialogSettings& dialog, const IBranch& branch) {
  const auto& branches = dialog.Branches();
  // Compared by address, not by key. The first branch is not an element of Branches(), so it is
  // not found and gets -1, just below index 0.
  const auto found = std::ranges::find_if(branches, [&](const DialogBranch& other) { return &other == &branch; });
  return found == branches.end() ? -1 : found - branches.begin();
}

bool IsOnStage(const DialogPaths::LineUp& lineUp, const std::string& guid) {
  return std::ranges::find(lineUp, guid) != lineUp.end();
}

/// Someone with a portrait who is missing from the stage: an emotion of theirs is lost, and while others stand there a
/// line of theirs reads as someone else's. A character without a portrait, such as the narrator, never stands there.
bool IsMissing(const Asset<CharacterSettings>& character, const DialogPaths::LineUp& lineUp) {
  return character && character->View() && !IsOnStage(lineUp, character.Guid());
}

// Reports the first line-up that causes trouble. A phrase that no way leads to has no line-ups and
// passes. With only "odile" on stage, a line of "mira", who has a portrait, is reported; on an
// empty stage her line passes, but an emotion of hers is still reported.
std::string CheckStage(const DialogSettings& dialog, const Phrase& phrase) {
  const DialogPaths paths(dialog);
  for (const DialogPaths::LineUp& lineUp : paths.LineUpsAt(phrase)) {
    // One who is not among the speakers is named as such by the phrase's own check.
    if (!lineUp.empty() && dialog.FindSpeaker(phrase.Speaker().Guid()) && IsMissing(phrase.Speaker(), lineUp)) {
      return Format("\"{}\" speaks here but is not on stage, where only {} stands", phrase.Speaker().Guid(),
                    DescribeLineUp(lineUp));
    }
    // Goes on to the next line-up instead of returning, since the speaker may still be missing
    // from another one.
    if (!phrase.IsHaveEmotions()) continue;
    for (const ChangeEmotion& emotion : phrase.EmotionStates()) {
      if (IsMissing(emotion.Character, lineUp)) {
        return Format("\"{}\" is not on stage here, so the emotion is lost (on stage: {})", emotion.Character.Guid(),
                      DescribeLineUp(lineUp));
      }
    }
  }
  return {};
}

}  // namespace

void FirstBranch::Describe(Fields& fields) {
  DescribeFields(fields);
  AddChecks(fields, _phrases, true, {});
}

void FirstBranch::DescribeFields(Fields& fields) {
  fields("_phrases", _phrases);
  fields("_nextBranch", _nextBranch);
  // Must follow the reading of _nextBranch, because the check takes its own copy of the key at
  // this point.
  fields.Check("_nextBranch", DialogSettings::CheckBranchKey(_nextBranch));
  fields("_nextLayer", _nextLayer);
  fields("_pos", _pos);
}

// Of `phrases` only the count is used. The checks capture the flag, the key and the index by value
// and no pointer into the vector, so they stay valid if the branch is moved afterwards.
void FirstBranch::AddChecks(Fields& fields, const std::vector<Phrase>& phrases, bool isFirst, const std::string& key) {
  for (size_t index = 0; index < phrases.size(); ++index) {
    fields.Check("_phrases", index, [isFirst, key, index](const Object& root) -> std::string {
      const auto* dialog = dynamic_cast<const DialogSettings*>(&root);
      const IBranch* branch = dialog ? Locate(*dialog, isFirst, key) : nullptr;
      return branch && index < branch->Phrases().size() ? CheckStage(*dialog, branch->Phrases()[index]) : "";
    });
    fields.Check("_phrases", index, [isFirst, key, index](const Object& root) -> std::string {
      const auto* dialog = dynamic_cast<const DialogSettings*>(&root);
      const IBranch* branch = dialog ? Locate(*dialog, isFirst, key) : nullptr;
      if (!branch || index >= branch->Phrases().size()) return {};
      const std::string problem = PhraseChecks::CheckAnswersLeft(*dialog, *branch, index);
      // One message at a time: the wording is looked at only when the answers have raised no
      // problem.
      return problem.empty() ? PhraseChecks::CheckSaysSomething(*branch, index) : problem;
    });
  }
  // Each branch of a loop leads round, so only the last of them in the file names it.
  fields.Check("_nextBranch", [isFirst, key](const Object& root) -> std::string {
    const auto* dialog = dynamic_cast<const DialogSettings*>(&root);
    const IBranch* branch = dialog ? Locate(*dialog, isFirst, key) : nullptr;
    if (!branch) return {};
    const std::vector<const IBranch*> loop = DialogPaths::EndlessLoop(*dialog, *branch);
    // Silent if another member of the loop stands later in the file. In a loop of the branches at
    // index 1 and 3, the check of 1 finds 3 behind it and returns nothing, and 3 reports.
    if (loop.empty() || std::ranges::any_of(loop, [&](const IBranch* other) {
          return Order(*dialog, *other) > Order(*dialog, *branch);
        }))
      return {};
    return Format(
        "leads back to \"{}\" without an answer on the way, so the player sees the same lines again and can "
        "only leave through the menu",
        branch->NextBranch());
  });
}

void DialogBranch::Describe(Fields& fields) {
  DescribeFields(fields);
  fields("_key", _key);
  // Has to come after _key is read: the checks find this branch by the copy of the key they get
  // here.
  AddChecks(fields, Phrases(), false, _key);
  fields.Check("_key", [key = _key](const Object& root) -> std::string {
    const auto* dialog = dynamic_cast<const DialogSettings*>(&root);
    const Ref<const IBranch> branch = dialog ? dialog->FindBranch(key) : nullptr;
    if (!branch || DialogPaths(*dialog).Reaches(*branch)) return {};
    return Format("no answer and no _nextBranch on the way through the dialog leads to \"{}\", so it never plays", key);
  });
}

}  // namespace lk

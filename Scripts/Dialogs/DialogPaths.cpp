/*
 * Plays through the graph of a dialog without showing it and records which phrases and branches
 * are met with which line-ups. The constructor does the whole walk, and the queries only look up
 * its results. Walk goes along one branch and WalkTo enters the next; line-ups already seen end
 * the recursion, even in a dialog with loops. EndlessLoop is separate and follows NextBranch
 * alone.
 */
#include "Scripts/Dialogs/DialogPaths.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Scripts/Dialogs/DialogSettings.h"

namespace lk {
namespace {

DialogPaths::LineUp LineUpOf(const std::vector<ChangeSpeaker>& speakers) {
  DialogPaths::LineUp lineUp;
  for (const ChangeSpeaker& place : speakers) lineUp.push_back(place.Speaker.Guid());
  return lineUp;
}

bool OffersAnswers(const Phrase& phrase) { return phrase.IsHaveAnswers() && !phrase.Answers().empty(); }

/// Whether the dialog can go on to the next phrase after this one's answers: one of them stays in the branch, or
/// they may all be hidden by their conditions.
bool MayGoOnAfterAnswers(const Phrase& phrase) {
  return std::ranges::any_of(phrase.Answers(), &PhraseAnswer::IsNotChangeBranch) ||
         std::ranges::all_of(phrase.Answers(), &PhraseAnswer::IsHasConditions);
}

}  // namespace

DialogPaths::DialogPaths(const DialogSettings& dialog) : _dialog(dialog) {
  Walk(dialog.StartBranch(), 0, LineUpOf(dialog.StartSpeakers()));
}

const std::set<DialogPaths::LineUp>& DialogPaths::LineUpsAt(const Phrase& phrase) const {
  static const std::set<LineUp> kNone;
  const auto found = _phrases.find(&phrase);
  return found == _phrases.end() ? kNone : found->second;
}

void DialogPaths::Walk(const IBranch& branch, size_t index, LineUp lineUp) {
  // Only entries at the start of a branch are noted; a call with a later index is the fork for a
  // skipped phrase. The same branch with another line-up is walked again.
  if (index == 0 && !_entered.emplace(&branch, lineUp).second) return;
  _branches.insert(&branch);
  const std::vector<Phrase>& phrases = branch.Phrases();
  for (; index < phrases.size(); ++index) {
    const Phrase& phrase = phrases[index];
    // Forks before the line-up changes, since a skipped phrase moves nobody. If it would replace
    // "mira" by "odile", the next phrase is met with either of them.
    if (phrase.IsHaveCondition()) Walk(branch, index + 1, lineUp);
    if (phrase.IsChangeSpeakers()) lineUp = LineUpOf(phrase.ChangeSpeakers());
    // The same phrase with the same line-up has the same continuation, so the walk stops. This
    // also keeps the forks of many conditional phrases from multiplying.
    if (!_phrases[&phrase].insert(lineUp).second) return;
    if (!OffersAnswers(phrase)) continue;
    for (const PhraseAnswer& answer : phrase.Answers()) {
      if (!answer.IsNotChangeBranch()) WalkTo(answer.BranchKey(), lineUp);
    }
    if (!MayGoOnAfterAnswers(phrase)) return;
  }
  // A layer or a next scene starts a line-up of its own.
  WalkTo(branch.NextBranch(), lineUp);
}

void DialogPaths::WalkTo(const std::string& key, const LineUp& lineUp) {
  if (key.empty()) return;
  if (const Ref<const IBranch> next = _dialog.FindBranch(key)) Walk(*next, 0, lineUp);
}

std::vector<const IBranch*> DialogPaths::EndlessLoop(const DialogSettings& dialog, const IBranch& branch) {
  std::vector<const IBranch*> loop;
  for (const IBranch* current = &branch; current && std::ranges::find(loop, current) == loop.end();) {
    if (std::ranges::any_of(current->Phrases(), OffersAnswers)) return {};
    loop.push_back(current);
    current = current->NextBranch().empty() ? nullptr : dialog.FindBranch(current->NextBranch()).Get();
    // Only a return to the starting branch counts. From A, the way A, B, A gives A and B; the way
    // A, B, C, B ends at the repeated B and gives nothing, as A is not in that loop.
    if (current == &branch) return loop;
  }
  return {};
}

std::string DescribeLineUp(const DialogPaths::LineUp& lineUp) { return lineUp.empty() ? "nobody" : JoinTexts(lineUp); }

}  // namespace lk

/*
 * Looks for phrases where a dialog would end or stall by mistake. Both checks read the phrase at
 * an index without a range test, so the index must lie within the branch.
 */
#include "Scripts/Dialogs/PhraseChecks.h"

#include <algorithm>

#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"

namespace lk::PhraseChecks {
namespace {

// The option alone hides nothing; there must be conditions that can fail.
bool MayBeHidden(const PhraseAnswer& answer) { return answer.IsHasConditions() && !answer.ShowConditions().empty(); }

}  // namespace

std::string CheckAnswersLeft(const DialogSettings& dialog, const IBranch& branch, size_t index) {
  const Phrase& phrase = branch.Phrases()[index];
  // One answer that cannot be hidden settles it. The empty list needs its own test, as all_of
  // holds for it.
  if (!phrase.IsHaveAnswers() || phrase.Answers().empty() || phrase.MayHideAllAnswers() ||
      !std::ranges::all_of(phrase.Answers(), MayBeHidden)) {
    return {};
  }
  // In a branch of three phrases only index 2 is last; after index 1 the dialog still has a phrase
  // to go to.
  const bool isLast = index + 1 == branch.Phrases().size();
  if (!isLast || !branch.NextBranch().empty() || branch.NextLayer() || dialog.NextDialog()) return {};
  return "every answer here has conditions, which may all fail at once, and then the dialog ends at once with "
         "nothing to choose; add an answer without conditions or a _nextBranch, or give the phrase "
         "_mayHideAllAnswers: true where that is meant";
}

std::string CheckSaysSomething(const IBranch& branch, size_t index) {
  const Phrase& phrase = branch.Phrases()[index];
  if (!phrase.Text().empty() || phrase.PhraseDuration() > 0 || (phrase.IsHaveAnswers() && !phrase.Answers().empty())) {
    return {};
  }
  return "the phrase has no _text, so the text box hides and the player has nothing to read, yet must click to go "
         "on; give it a _text, or a _phraseDuration for a silent pause";
}

}  // namespace lk::PhraseChecks

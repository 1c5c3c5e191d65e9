#include <algorithm>

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Format.h"
#include "Scripts/Cores/Check/Content.h"
#include "Scripts/Cores/Check/ContentCheck.h"
#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"

namespace lk::ContentCheck {
namespace {

/// An answer without a branch ends the dialog before its next one, and a menu takes its place.
bool HasWayOut(const IBranch& branch) {
  return branch.NextLayer() || std::ranges::any_of(branch.Phrases(), [](const Phrase& phrase) {
           return phrase.IsHaveAnswers() && std::ranges::any_of(phrase.Answers(), [](const PhraseAnswer& answer) {
                    return !answer.IsNotChangeBranch() && answer.BranchKey().empty();
                  });
         });
}

bool HasWayOut(const DialogSettings& dialog) {
  return HasWayOut(dialog.StartBranch()) ||
         std::ranges::any_of(dialog.Branches(), [](const DialogBranch& branch) { return HasWayOut(branch); });
}

/// The dialog that always follows, or null where a condition may stop it or the next scene is no dialog.
std::string AlwaysNext(const DialogSettings& dialog) {
  const auto& next = dialog.NextDialog();
  if (!next || !next->Conditions.empty() || !AssetOf<DialogSettings>(next->NextDialog.Guid())) return {};
  return next->NextDialog.Guid();
}

/// The dialogs from `guid` round to it again, or none.
std::vector<std::string> CircleFrom(const std::string& guid) {
  std::vector<std::string> circle;
  for (std::string current = guid; !current.empty();) {
    const DialogSettings* dialog = AssetOf<DialogSettings>(current);
    if (!dialog || HasWayOut(*dialog) || std::ranges::find(circle, current) != circle.end()) return {};
    circle.push_back(current);
    current = AlwaysNext(*dialog);
    if (current == guid) return circle;
  }
  return {};
}

// Every dialog of a circle leads round, so only the first of them by name names it.
void CheckDialogCircles(const Content& content, Slips& slips) {
  for (const Catalog::Source& source : content.sources) {
    const Node* next = IsKind<DialogSettings>(source.root) ? source.root.Find("_nextDialog") : nullptr;
    if (!next) continue;
    const std::vector<std::string> circle = CircleFrom(source.guid);
    if (circle.empty() || std::ranges::min(circle) != source.guid) continue;
    std::vector<std::string> way(circle.begin() + 1, circle.end());
    way.push_back(source.guid);
    slips.push_back(
        Format("{}:{}: _nextDialog: leads round through {} back to this dialog with no condition and no answer that "
               "ends it, so the player can never leave it and its rewards come again and again",
               source.place, next->line, JoinTexts(way)));
  }
}

const Listed kListed(&CheckDialogCircles);

}  // namespace
}  // namespace lk::ContentCheck

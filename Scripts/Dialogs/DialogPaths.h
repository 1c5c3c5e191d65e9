#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Dialogs/DialogBranch.h"

namespace lk {

class DialogSettings;

/// Every way through one dialog, walked as the dialog panel would play it, for the content check: which phrases and
/// branches can be met, and who can be on stage at each phrase. A phrase with conditions is taken both as shown and as
/// skipped, so whatever is named here can happen in play. Holds pointers into the dialog, which must outlive it.
class DialogPaths {
 public:
  /// The GUIDs of the characters on stage, in order.
  using LineUp = std::vector<std::string>;

  explicit DialogPaths(const DialogSettings& dialog);

  /// Empty when no way leads to the phrase.
  const std::set<LineUp>& LineUpsAt(const Phrase& phrase) const;
  bool Reaches(const IBranch& branch) const { return _branches.contains(&branch); }
  bool ShowsAnyPhrase() const { return !_phrases.empty(); }

  /// The branches that lead from `branch` by `NextBranch` back to it while offering no answer, or none. Such a loop
  /// shows the same lines again on every press, and the player can leave it only through the menu.
  static std::vector<const IBranch*> EndlessLoop(const DialogSettings& dialog, const IBranch& branch);

 private:
  void Walk(const IBranch& branch, size_t index, LineUp lineUp);
  void WalkTo(const std::string& key, const LineUp& lineUp);

  const DialogSettings& _dialog;
  std::set<const IBranch*> _branches;
  std::map<const Phrase*, std::set<LineUp>> _phrases;
  std::set<std::pair<const IBranch*, LineUp>> _entered;
};

/// "mira, odile", or "nobody" for an empty stage.
std::string DescribeLineUp(const DialogPaths::LineUp& lineUp);

}  // namespace lk

#include "Scripts/Dialogs/DialogBranch.h"

#include "Scripts/Dialogs/DialogLayer.h"
#include "Scripts/Dialogs/DialogSettings.h"

namespace lk {

void FirstBranch::Describe(Fields& fields) {
  fields("_phrases", _phrases);
  fields("_nextBranch", _nextBranch);
  fields.Check("_nextBranch", DialogSettings::CheckBranchKey(_nextBranch));
  fields("_nextLayer", _nextLayer);
  fields("_pos", _pos);
}

void DialogBranch::Describe(Fields& fields) {
  FirstBranch::Describe(fields);
  fields("_key", _key);
}

}  // namespace lk

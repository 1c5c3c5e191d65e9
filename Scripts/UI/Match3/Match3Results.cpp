/*
 * Fills the list with one row for each item in the result, or shows a note when there is none. On
 * closing, it hands the same result to the callback.
 */
#include "Scripts/UI/Match3/Match3Results.h"

#include "Engine/Serialization/Codecs.h"

namespace lk {

void Match3Results::OnActivated() {
  _view.Clear();
  for (const auto& [item, count] : Data()->Result.ResultItems()) _view.AddItem()->Fill(item, count);
  _emptyNote->SetActive(_view.Count() == 0);
}

void Match3Results::OnDeactivated() {
  const auto data = Data();
  // The rows go back to the pool before the callback runs.
  _view.Clear();
  data->OnClose(data->Result);
}

void Match3Results::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_resultsParent", _resultsParent);
  fields("_resultOrigin", _resultOrigin);
  fields("_emptyNote", _emptyNote);
}

}  // namespace lk

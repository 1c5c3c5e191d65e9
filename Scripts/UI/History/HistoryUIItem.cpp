/*
 * Fills one pooled row, falling back to the label's own colour when the saved one can't be parsed.
 */
#include "Scripts/UI/History/HistoryUIItem.h"

#include "Engine/UI/Label.h"
#include "Scripts/UI/History/HistoryManager.h"

namespace lk {

void HistoryUIItem::Fill(const HistoryItem& item, int fontSize) {
  _speaker->Owner().SetActive(!item.Speaker.empty());
  _speaker->SetText(item.Speaker + ":");
  _speaker->SetColor(Color::Parse(item.SpeakerColor).value_or(_baseColor));
  _text->SetFontSize(static_cast<float>(fontSize));
  _text->SetText(item.Text);
}

// Read before Fill() recolours the label, so a reused row doesn't inherit the last speaker's
// colour.
void HistoryUIItem::OnCreated() { _baseColor = _speaker->GetColor(); }

void HistoryUIItem::Describe(Fields& fields) {
  fields("_speaker", _speaker);
  fields("_text", _text);
}

}  // namespace lk

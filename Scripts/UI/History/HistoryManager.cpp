/*
 * Appends dialog lines in order of arrival and drops the oldest ones beyond the limit.
 */
#include "Scripts/UI/History/HistoryManager.h"

#include "Engine/Serialization/Fields.h"

namespace lk {

void HistoryItem::Describe(Fields& fields) {
  fields("_speaker", Speaker);
  fields("_text", Text);
  fields("_color", SpeakerColor);
}

void HistoryManager::Push(std::string speaker, Color speakerColor, std::string text) {
  _items.push_back({std::move(speaker), std::move(text), "#" + speakerColor.ToHexRgba()});
  KeepNewest();
}

void HistoryManager::Describe(Fields& fields) {
  fields("_items", _items);
  // A save may hold more lines than the limit allows.
  if (fields.IsReading()) KeepNewest();
}

void HistoryManager::KeepNewest() {
  // With 23 items the first 3 go. The size check keeps end() - 20 from falling before begin().
  if (_items.size() > kMaxHistoryItems) _items.erase(_items.begin(), _items.end() - kMaxHistoryItems);
}

}  // namespace lk

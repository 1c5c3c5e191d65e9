#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Color.h"

namespace lk {

class Fields;

/// One spoken line, as it was shown.
struct HistoryItem {
  void Describe(Fields& fields);

  std::string Speaker;
  std::string Text;
  /// The colour of the speaker's name, as "#RRGGBBAA".
  std::string SpeakerColor;
};

/// The last lines of dialog, oldest first, kept in the save.
class HistoryManager {
 public:
  static constexpr size_t kMaxHistoryItems = 20;

  void Push(std::string speaker, Color speakerColor, std::string text);
  const std::vector<HistoryItem>& Items() const { return _items; }

  void Describe(Fields& fields);

 private:
  void KeepNewest();

  std::vector<HistoryItem> _items;
};

}  // namespace lk

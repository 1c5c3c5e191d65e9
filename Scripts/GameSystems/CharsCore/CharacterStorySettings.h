#pragma once

#include "Scripts/Cores/Data/LocalizableSO.h"

namespace lk {

class QuestsLineSettings;

namespace CharsCore {

/// Something that a character can remember, and its line in the journal.
struct RememberItem {
  void Describe(Fields& fields);

  std::string Guid;
  std::string TextKey;
};

}  // namespace CharsCore

/// A character's inner conflict: two sides, and the things the player can do that weigh for each.
class CharacterStorySettings final : public LocalizableSO {
 public:
  const Asset<QuestsLineSettings>& GetQuestsLineSettings() const { return _questsLineSettings; }
  const std::string& IncreaseNameKey() const { return _increaseNameKey; }
  const std::string& DecreaseNameKey() const { return _decreaseNameKey; }
  const std::string& StoryDescriptionKey() const { return _storyDescriptionKey; }
  const std::vector<CharsCore::RememberItem>& Increase() const { return _increaseItems; }
  const std::vector<CharsCore::RememberItem>& Decrease() const { return _decreaseItems; }

  std::string_view LocalizationPackName() const override { return "characters_stories.csv"; }
  void Describe(Fields& fields) override;

 private:
  std::string _editorDescription;
  Asset<QuestsLineSettings> _questsLineSettings;
  std::string _increaseNameKey;
  std::string _decreaseNameKey;
  std::string _storyDescriptionKey;
  std::vector<CharsCore::RememberItem> _increaseItems;
  std::vector<CharsCore::RememberItem> _decreaseItems;
};

}  // namespace lk

#pragma once

#include "Engine/Core/Color.h"
#include "Scripts/Cores/Data/LocalizableSO.h"

namespace lk {

class ACharacterView;
class BattlePlayerCreature;
class CharacterStorySettings;
class GameCore;
class QuestsLineSettings;
class Sprite;

/// One character of the game: its name, its looks in every screen, and its relationship lines.
class CharacterSettings final : public LocalizableSO {
 public:
  /// The name to show, whether or not the player has learned it, as rich text. A custom name is the word that the
  /// player typed, escaped so that it shows as typed.
  std::string GetName(const GameCore& core) const;

  /// A note for authors.
  const std::string& CharacterDescription() const { return _characterDescription; }
  bool HideSpeakerField() const { return _hideSpeakerField; }
  bool IsNameAlwaysKnow() const { return _isNameAlwaysKnow; }
  const std::string& NameKey() const { return _name; }
  Color NameColor() const { return _nameColor; }
  Color TextColor() const { return _textColor; }
  bool HideInJournal() const { return _hideInJournal; }
  int SortingOrder() const { return _sortingOrder; }
  const Template<ACharacterView>& View() const { return _view; }
  const Asset<Sprite>& AvatarSmall() const { return _journalAvatar; }
  const Asset<Sprite>& UnknownAvatar() const { return _unknownAvatar; }
  const Asset<Sprite>& LocationMark() const { return _locationMark; }
  const Asset<Sprite>& SquadAvatar() const { return _squadAvatar; }
  const Asset<BattlePlayerCreature>& BattleCreature() const { return _battleCreature; }
  const Asset<CharacterStorySettings>& InnerConflict() const { return _innerConflict; }
  const Asset<QuestsLineSettings>& Romantic() const { return _romantic; }

  std::string_view LocalizationPackName() const override { return "characters.csv"; }
  void Describe(Fields& fields) override;

 private:
  /// Not read in play: a note for writers.
  std::string _characterDescription;
  bool _isCustomName = false;
  bool _hideSpeakerField = false;
  bool _isNameAlwaysKnow = false;
  std::string _nameTag;
  std::string _memoryName;
  std::string _name;
  Color _nameColor = Palette::kLantern;
  Color _textColor = Palette::kText;
  bool _hideInJournal = false;
  int _sortingOrder = 0;
  Template<ACharacterView> _view;
  Asset<Sprite> _journalAvatar;
  Asset<Sprite> _unknownAvatar;
  Asset<Sprite> _locationMark;
  Asset<Sprite> _squadAvatar;
  Asset<BattlePlayerCreature> _battleCreature;
  Asset<CharacterStorySettings> _innerConflict;
  Asset<QuestsLineSettings> _romantic;
};

}  // namespace lk

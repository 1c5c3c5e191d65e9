#pragma once

#include "Scripts/UI/Journal/CharacterItems.h"
#include "Scripts/UI/Journal/JournalPanel.h"
#include "Scripts/UI/Lists/PoolableItemView.h"

namespace lk {

class CharacterState;
class CharacterStorySettings;
class Image;
class Label;
class QuestsLineSettings;
class SceneObject;
class Slider;
class UIRect;

/// The characters who have an inner conflict: what the chosen one remembers, and how far their lines have come.
class CharactersTab final : public ATab {
 public:
  /// A memory counts for its side, so neither shows a minus.
  static constexpr std::string_view kIncrease = "+1";
  static constexpr std::string_view kDecrease = "+1";

  void Describe(Fields& fields) override;

 private:
  void OnAwake() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnSelect(Ref<CharacterItem> item);
  void ShowRemembered(const CharacterState& state, const CharacterStorySettings& conflict);
  void ShowStages(const Asset<QuestsLineSettings>& line, PoolableItemView<RomanticItem>& stages,
                  SceneObject& emptyText) const;

  Template<CharacterItem> _characterOrigin;
  Ref<UIRect> _charactersParent;
  Template<Journal::RememberItem> _rememberOrigin;
  Ref<UIRect> _rememberParent;
  Template<RomanticItem> _romanticItem;
  Ref<UIRect> _romanticContent;
  Template<RomanticItem> _conflictItem;
  Ref<UIRect> _conflictContent;
  Ref<SceneObject> _emptyRomantic;
  Ref<SceneObject> _emptyConflict;
  Ref<SceneObject> _emptyRemembered;
  Ref<Label> _name;
  Ref<Image> _avatar;
  Ref<Slider> _storySlider;
  Ref<Label> _description;
  Ref<Label> _increaseSide;
  Ref<Label> _decreaseSide;
  Color _increaseColor;
  Color _decreaseColor;
  /// The chosen character's page, and what stands in for it while nobody is listed.
  Ref<SceneObject> _details;
  Ref<SceneObject> _emptyNote;

  PoolableItemView<CharacterItem> _characters;
  PoolableItemView<Journal::RememberItem> _remembered;
  PoolableItemView<RomanticItem> _romanticStages;
  PoolableItemView<RomanticItem> _conflictStages;
};

}  // namespace lk

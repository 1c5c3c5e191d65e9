#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/OrderedSet.h"
#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Dialogs/Phrase.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/UI/Dialogs/ACharacterView.h"

namespace lk {

class UIRect;
class UIRoot;

/// The stage on which the speakers' portraits stand. It makes one view for each character and keeps it for good.
/// A view counts as on stage from the moment it is asked on until it is asked off, so changes may overlap.
class DialogViewsController final : public AMonoPart<UIRoot>, public IUpdatable {
 public:
  /// The line-up becomes exactly these; newcomers take the free slots in order, and those that find none take the
  /// slots of the leavers once they have gone. A character without a portrait is passed over.
  Task<> ChangeSpeakers(std::vector<ChangeSpeaker> changes, CancellationToken token);
  Task<> HideAll(CancellationToken token) { return ChangeSpeakers({}, token); }
  void HideAllImmediately();
  int ActiveCharacters() const { return static_cast<int>(_currentActive.size()); }

  /// Highlights this character alone. No character changes nothing.
  void SetSpeaker(const Asset<CharacterSettings>& character);
  void ChangeEmotionState(const Asset<CharacterSettings>& character, const std::string& packName);
  void ReturnToDefault(bool withResetSpeaker);
  /// Floats the note that the character will remember this.
  void PlayRemembered(const CharacterSettings& character);

  std::vector<DialogSpeakersState> GetSaveStates() const;

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;

  Ref<ACharacterView> GetView(const Asset<CharacterSettings>& character);
  /// Moves the view into the first free slot unless it stands in one already. False while every slot is taken.
  bool TakeSlot(ACharacterView& view);
  Task<> ShowView(Ref<ACharacterView> view, CancellationToken token);
  Task<> HideView(Ref<ACharacterView> view, CancellationToken token);
  void PutAway(ACharacterView& view);

  /// How far the row moves aside while an even number of slots is filled.
  float _offsetForViews = 0;
  Ref<UIRect> _viewParent;
  std::vector<Ref<SceneObject>> _positions;
  Vec2 _viewScale{1, 1};
  Vec2 _speakScale{1.05F, 1.05F};
  std::string _rememberedKey;
  Ref<SceneObject> _rememberedPoint;

  OrderedMap<Asset<CharacterSettings>, Ref<ACharacterView>> _pool;
  /// In line-up order.
  OrderedSet<Asset<CharacterSettings>> _currentActive;
  int _fillSlotsCount = 0;
  Tween _repositionSq;
};

}  // namespace lk

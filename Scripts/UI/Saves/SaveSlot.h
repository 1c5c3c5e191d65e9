#pragma once

#include <memory>

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Cores/Save/SaveUtility.h"

namespace lk {

class Image;
class Label;
class PointerHandler;
class Sprite;
struct PointerEvent;

/// One slot of the save screen. A left click selects it; a right click on a filled one asks to delete it. A slot whose
/// save cannot be read counts as filled, so that nothing is written over it unasked.
class SaveSlot final : public Component {
 public:
  /// A pack without a save empties the slot.
  void Fill(GameSavePack save, bool isOld, Callback<void()> onSelect, Callback<void()> onDel);
  void SetEmpty() { Fill({}, false, _onSelect, _onDel); }

  const std::shared_ptr<GameSave>& Save() const { return _pack.Save; }
  const std::filesystem::path& Folder() const { return _pack.Folder; }
  bool IsFilled() const { return Save() || _pack.IsDamaged; }
  bool IsOldVersion() const;
  /// Reads the slot's picture and shows it. Until then the slot shows none.
  void ShowPicture();

  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  void OnClick(const PointerEvent& event);

  Ref<SceneObject> _filled;
  Ref<SceneObject> _empty;
  Ref<SceneObject> _oldVersion;
  Ref<SceneObject> _damaged;
  Ref<Image> _preview;
  Ref<Label> _gameTime;
  Ref<PointerHandler> _clickHandler;

  GameSavePack _pack;
  std::shared_ptr<Sprite> _picture;
  Callback<void()> _onSelect;
  Callback<void()> _onDel;
};

}  // namespace lk

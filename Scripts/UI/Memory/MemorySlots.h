#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class CharacterSettings;
class DecorationButton;
class Image;
class Label;
class LocCore;
class MemoryItemSettings;
class SceneObject;

/// A character's place in the gallery, or an empty place.
class MemoryCharacterItem final : public PoolableMono {
 public:
  using OnClick = Callback<void(Asset<CharacterSettings>)>;

  void Fill(const LocCore& locCore, bool wasOpened, const Asset<CharacterSettings>& character, OnClick onClick);

  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Ref<Image> _avatar;
  Ref<Label> _name;
  Ref<DecorationButton> _button;
  Ref<SceneObject> _filled;
  Ref<SceneObject> _empty;
  Asset<CharacterSettings> _character;
  OnClick _onClick;
};

/// A memory's place in the gallery, or an empty place. Only an opened memory can be chosen.
class MemoryUIItem final : public PoolableMono {
 public:
  using OnSelect = Callback<void(Ref<MemoryUIItem>)>;

  void Fill(Ref<LocCore> locCore, const Asset<MemoryItemSettings>& item, bool isOpened, OnSelect onSelect);
  const Asset<MemoryItemSettings>& Item() const { return _item; }

  void Clear() override;
  void Describe(Fields& fields) override;

 private:
  void OnCreated() override;

  Ref<Image> _icon;
  Ref<Label> _nameField;
  Ref<DecorationButton> _button;
  Ref<SceneObject> _filled;
  Ref<SceneObject> _closed;
  Ref<SceneObject> _empty;
  Asset<MemoryItemSettings> _item;
  OnSelect _onSelect;
  Ref<LocCore> _locCore;
};

}  // namespace lk

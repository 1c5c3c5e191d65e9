#pragma once

#include <string>
#include <string_view>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class CardSettings;
class Image;
class Label;
class LocCore;

/// A card as a small tile: its picture, or two letters when it has none.
class SpellBookUIItem final : public PoolableMono, public IHoverHandler, public IPressHandler {
 public:
  using Listener = Callback<void(Ref<SpellBookUIItem>)>;

  /// The initials of the name's first two words, or else its first two letters.
  static std::string GetIconName(std::string_view abilityName);

  /// `onSelect` gets the tile when the pointer comes, and nothing when it leaves.
  void Fill(const LocCore& locCore, Asset<CardSettings> item, Listener onClick, Listener onSelect);
  const Asset<CardSettings>& Item() const { return _item; }
  /// The rarest first.
  bool operator<(const SpellBookUIItem& other) const;

  void OnPointerClick(const PointerEvent& /*event*/) override { _onClick(this); }
  void OnPointerEnter(const PointerEvent& /*event*/) override { _onSelect(this); }
  void OnPointerExit(const PointerEvent& /*event*/) override { _onSelect({}); }

  void Describe(Fields& fields) override;

 private:
  Ref<Image> _icon;
  Ref<Image> _placeholderIconBack;
  Ref<Label> _placeholderIcon;
  Ref<Label> _manaCost;

  Asset<CardSettings> _item;
  Listener _onClick;
  Listener _onSelect;
};

}  // namespace lk

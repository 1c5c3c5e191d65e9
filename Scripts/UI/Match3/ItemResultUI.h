#pragma once

#include <string>

#include "Engine/Assets/Asset.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class Image;
class ItemSettings;
class PunchText;

/// A pooled row with a resource's icon and an amount.
class ItemResultUI final : public PoolableMono {
 public:
  static Ref<ItemResultUI> Get(const Template<ItemResultUI>& origin, const Asset<ItemSettings>& item,
                               const std::string& text);
  static Ref<ItemResultUI> Get(const Template<ItemResultUI>& origin, const Asset<ItemSettings>& item, int count);

  Ref<ItemResultUI> Fill(const Asset<ItemSettings>& item, const std::string& text);
  Ref<ItemResultUI> Fill(const Asset<ItemSettings>& item, int count) { return Fill(item, std::to_string(count)); }

  const Asset<ItemSettings>& Item() const { return _item; }
  /// Unlike Fill, these two punch the amount when it changes.
  void SetText(const std::string& text);
  void SetCount(int count) { SetText(std::to_string(count)); }

  void Clear() override { _item = nullptr; }
  void Describe(Fields& fields) override;

 private:
  Ref<Image> _icon;
  Ref<PunchText> _count;

  Asset<ItemSettings> _item;
};

}  // namespace lk

/*
 * Takes a row from the pool of a template and fills it at once, so that it doesn't come out with
 * the content of its last use. The overload with a number only turns it into text.
 */
#include "Scripts/UI/Match3/ItemResultUI.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Image.h"
#include "Scripts/Cores/Resources/ItemSettings.h"
#include "Scripts/UI/Match3/PunchText.h"

namespace lk {

Ref<ItemResultUI> ItemResultUI::Get(const Template<ItemResultUI>& origin, const Asset<ItemSettings>& item,
                                    const std::string& text) {
  return MonoPoolExtention::Get(origin)->Fill(item, text);
}

Ref<ItemResultUI> ItemResultUI::Get(const Template<ItemResultUI>& origin, const Asset<ItemSettings>& item, int count) {
  return Get(origin, item, std::to_string(count));
}

Ref<ItemResultUI> ItemResultUI::Fill(const Asset<ItemSettings>& item, const std::string& text) {
  _item = item;
  _icon->SetSprite(item->Icon());
  // This also replaces the value left from the last use, so the next SetText is compared with this
  // amount.
  _count->SetValueSilence(text);
  return this;
}

void ItemResultUI::SetText(const std::string& text) { _count->SetValue(text); }

void ItemResultUI::Describe(Fields& fields) {
  fields("_icon", _icon);
  fields("_count", _count);
}

}  // namespace lk

/*
 * Fills rows rented from a pool and passes their clicks to the callback of the current use.
 */
#include "Scripts/UI/HUD/NotificationUIItem.h"

#include "Engine/UI/Label.h"
#include "Scripts/Cores/Messages/NotificationCore.h"
#include "Scripts/Framework/UI/DecorationButton.h"

namespace lk {

Ref<NotificationUIItem> NotificationUIItem::Get(GameCore& core, std::shared_ptr<GameNotification> notification,
                                                OnClick onClick) {
  // Called on the template, so the fields are set on the rented row and not on this object.
  const std::string text = notification->GetText(core);
  const Ref<NotificationUIItem> row = MonoPoolExtention::Get(*this);
  row->_textField->SetText(text);
  row->_notification = std::move(notification);
  row->_onClick = std::move(onClick);
  return row;
}

void NotificationUIItem::OnCreated() {
  // The callback is read at the moment of the click, so this listener also serves later uses of
  // the row.
  _button->AddListener(this, [this] { _onClick(this); });
}

void NotificationUIItem::Clear() {
  _onClick = nullptr;
  _notification.reset();
}

void NotificationUIItem::Describe(Fields& fields) {
  fields("_textField", _textField);
  fields("_button", _button);
}

}  // namespace lk

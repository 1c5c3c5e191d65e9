/*
 * Shows a tag's icon and, while the pointer is on it, a tooltip with its name. Fill stores the tag
 * and the LocCore that the tooltip calls need later, and disabling drops both.
 */
#include "Scripts/UI/Expeditions/Cards/GameTagUI.h"

#include <string>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Codecs.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Main/MainCore.h"
#include "Scripts/Cores/Tooltips/TooltipHUD.h"
#include "Scripts/GameSystems/Expeditions/Cards/GameTag.h"

namespace lk {

void GameTagUI::Fill(Asset<GameTag> tag, Ref<LocCore> locCore) {
  Owner().SetActive(static_cast<bool>(tag));
  if (!tag) return;
  _tag = tag;
  _locCore = locCore;
  _icon->SetSprite(tag->Icon());
}

void GameTagUI::OnPointerEnter(const PointerEvent& /*event*/) {
  // A key that is empty or made of spaces and tabs gives no tooltip, which avoids a blank box.
  if (!_tag || _tag->NameKey().find_first_not_of(" \t") == std::string::npos) return;
  TooltipShortcuts::ShowTooltip(_locCore->Origin(), UIRect::Of(Owner()), TooltipSide::RightTop, _tag->NameKey());
}

void GameTagUI::OnDisabled() {
  // The release comes first because it needs the tag and the LocCore that are cleared next.
  ReleaseTooltip();
  _tag = nullptr;
  _locCore = nullptr;
}

void GameTagUI::ReleaseTooltip() {
  if (_tag && _locCore) TooltipShortcuts::ReleaseTooltip(_locCore->Origin(), UIRect::Of(Owner()));
}

void GameTagUI::Describe(Fields& fields) { fields("_icon", _icon); }

}  // namespace lk

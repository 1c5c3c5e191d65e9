/*
 * Turns a click into a Match3Results panel that lists the player's stock, by copying the held
 * resources into the Match3Result which that panel takes as its data.
 */
#include "Scripts/UI/HUD/ResourcesButton.h"

#include "Engine/Serialization/Codecs.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/HUD/MainHUD.h"
#include "Scripts/UI/Match3/Match3Results.h"

namespace lk {

void ResourcesButton::OnAwake() { _openButton->AddListener(this, &ResourcesButton::OnClick); }

void ResourcesButton::OnClick() {
  const Ref<GameCore> core = Origin()->Origin();
  // Built anew on each click, so the panel shows the amounts held when it was opened.
  Match3Result held;
  for (const ResourceValue& value : core->GetGameSave()->Resources().Resources())
    held.AddItem(value.Resource, value.Value);
  GameCoreShortcuts::UIRoot(core)->Open<Match3Results>({.Result = held});
}

void ResourcesButton::Describe(Fields& fields) { fields("_openButton", _openButton); }

}  // namespace lk

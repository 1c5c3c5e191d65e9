#include "Scripts/Location/LocationRoot.h"

#include "Engine/Graphics/Sprite.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Location/RootSaveState.h"

namespace lk {

Ref<GameCore> LocationRoot::Core() const { return Origin()->Origin(); }

bool LocationRoot::ToMapEnable() const { return SafeExtensions::IsSafeAllPass(_toMapConditions, *Core(), this); }

Node LocationRoot::GetDataObject() { return Serializer::ToNode(RootSaveState()); }

Task<> LocationRoot::LoadData(Bytes data) {
  SaveUtility::DeserializeOrWarn<RootSaveState>(data);
  return {};
}

void LocationRoot::Enable() {
  LoadData(Origin()->GetSaveStateByGuid(_guid)).Forget();
  _isRestored = true;
  Holder().Enable();
}

void LocationRoot::Describe(Fields& fields) {
  fields("_guid", _guid);
  fields("_dialogBack", _dialogBack);
  fields("_returnButton", _returnButton);
  fields("_toMapConditions", _toMapConditions);
}

}  // namespace lk

#include "Scripts/Cores/Resources/ResourceValue.h"

#include "Engine/Core/Format.h"
#include "Scripts/Cores/Localization/ILocalizationContainer.h"

namespace lk {

std::string ResourceValue::GetLocDesc(const ILocalizationContainer& texts) const {
  return Format(" {0} {1}", Value, texts.GetLoc(Resource->Name()));
}

}  // namespace lk

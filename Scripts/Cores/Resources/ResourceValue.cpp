/*
 * Writes a resource amount as display text and checks price lists for negative amounts.
 */
#include "Scripts/Cores/Resources/ResourceValue.h"

#include "Engine/Core/Format.h"
#include "Scripts/Cores/Localization/ILocalizationContainer.h"

namespace lk {

std::string ResourceValue::GetLocDesc(const ILocalizationContainer& texts) const {
  return Format(" {0} {1}", Value, texts.GetLoc(Resource->Name()));
}

void CheckCost(const Fields& fields, std::string_view name, const std::vector<ResourceValue>& cost) {
  // Only the first negative price is reported; zero passes.
  const auto negative = std::ranges::find_if(cost, [](const ResourceValue& price) { return price.Value < 0; });
  if (negative == cost.end()) return;
  fields.Check(name, [amount = negative->Value, guid = negative->Resource.Guid()](const Object&) {
    // Widened before the sign is flipped, because the lowest int has no positive counterpart in
    // int.
    return Format("a cost of {} {} would give the player {} instead of taking it; a cost is never negative", amount,
                  guid, -static_cast<std::int64_t>(amount));
  });
}

}  // namespace lk

#include "Scripts/Framework/PartSystem/APartHolder.h"

#include <algorithm>
#include <utility>

#include "Scripts/Framework/PartSystem/IOrigin.h"

namespace lk {

void APartHolder::Enable() {
  if (std::exchange(_isEnabled, true)) return;
  for (const Ref<IPart>& part : GetParts<IPart>()) {
    if (part->IsEnableOnStart()) Hold(*part)->EnablePart();
  }
}

void APartHolder::Disable() {
  if (!_isEnabled) return;
  const auto held = Hold(_origin);
  for (const Ref<IPart>& part : GetParts<IPart>()) Hold(*part)->DisablePart();
  _isEnabled = false;
}

void APartHolder::AddPart(IPart& part, std::shared_ptr<IPart> ownership) {
  Register(part, ownership);
  part.AwakePart(_origin);
  if (_isEnabled && !part.IsDestroyed() && part.IsEnableOnStart()) part.EnablePart();
}

void APartHolder::RemovePart(IPart& part) {
  const auto held = Hold(part);
  const auto entry = std::ranges::find_if(_parts, [&](const Entry& each) { return each.part == &part; });
  if (entry != _parts.end()) _parts.erase(entry);
  part.DisablePart();
}

void APartHolder::Register(IPart& part, std::shared_ptr<IPart> ownership) {
  constexpr size_t kUsualCount = 8;
  _parts.reserve(kUsualCount);
  std::erase_if(_parts, [](const Entry& entry) { return !entry.part; });
  _parts.push_back({part, PartQuery::ClassOf(part), ++_lastSerial, std::move(ownership)});
}

void* APartHolder::FindAfter(Serial& position, PartQuery& query) const {
  do {
    for (const Entry& entry : _parts) {
      if (entry.serial <= position || !entry.part) continue;
      if (void* match = query.Apply(*entry.part, entry.partClass)) {
        position = entry.serial;
        return match;
      }
    }
  } while (_supplier && query.MayFindPartOf(_originTag) && _supplier());
  return nullptr;
}

Handle APartHolder::Lifetime() const { return _origin.Lifetime(); }

}  // namespace lk

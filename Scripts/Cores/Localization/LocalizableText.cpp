#include "Scripts/Cores/Localization/LocalizableText.h"

#include "Engine/Core/Log.h"

namespace lk {
namespace {

void WarnIfEmpty(const ITextLabel& label, const Object* binding) {
  if (LocCore::Current() && label.Text().empty()) Log::Warning("empty localization TXT", binding);
}

}  // namespace

void LocalizableUIText::Enable() {
  LocalizableText::Enable();
  WarnIfEmpty(*Target(), this);
}

void LocalizableUIText::OnEnabled() {
  // A pooled object outlives the application root, and the next one knows nothing of its earlier binding.
  IsEnabled() ? Enable() : EnablePart();
}

void LocalizableGameCoreText::Enable() {
  LocalizableText::Enable();
  WarnIfEmpty(*Target(), this);
}

}  // namespace lk

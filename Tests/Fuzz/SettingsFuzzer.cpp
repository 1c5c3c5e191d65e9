/*
 * Reads arbitrary JSON over default settings and applies what is accepted; the read back stands
 * outside the try, so a refusal there is not swallowed.
 */
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Settings/GameSettings.h"

namespace lk {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  GameSettings settings;
  try {
    Serializer::FromJsonOver(AsText({data, size}), settings);
  } catch (const DataError&) {
    return 0;
  }
  settings.Apply();
  // Whatever was accepted must read back.
  Serializer::FromJson<GameSettings>(Serializer::ToJson(settings));
  return 0;
}

}  // namespace lk

/*
 * Parses arbitrary lines as a localization pack and formats the text found under the input's
 * start, up to the first semicolon or, without one, all of it.
 */
#include "Engine/Core/Bytes.h"
#include "Engine/Core/Format.h"
#include "Scripts/Cores/Localization/LocalizationPack.h"

namespace lk {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view lines = AsText({data, size});
  const LocalizationPack pack = LocalizationPack::FromLines(std::string(lines));
  FormatText(pack.GetLoc(lines.substr(0, lines.find(';'))), 7, "seven");
  return 0;
}

}  // namespace lk

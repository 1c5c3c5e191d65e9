/*
 * Lists seven localization kinds for serialization, in a constant private to the file.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Localization/LocCash.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/Cores/Localization/LocCoreSpecialWords.h"
#include "Scripts/Cores/Localization/LocalizableText.h"
#include "Scripts/Cores/Localization/PackerCache.h"

namespace lk {
namespace {

const KindList<LocCash, LocCore, LocCoreSpecialWords, LocalizableGameCoreText, LocalizableLocationText,
               LocalizableUIText, PackerCache>
    kKinds;

}  // namespace
}  // namespace lk

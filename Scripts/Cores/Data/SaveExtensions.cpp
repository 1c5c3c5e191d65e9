/*
 * Reports a failed load as a coloured warning built from the exception's text.
 */
#include "Scripts/Cores/Data/SaveExtensions.h"

#include "Engine/Core/Log.h"

namespace lk {

void SaveExtensions::WarnOfFailedLoad(const std::exception& error) {
  Log::Warning(Format("<color=#{0}>[catch]:</color> {1}", "FFEB04", Log::TextOf(error)));
}

}  // namespace lk

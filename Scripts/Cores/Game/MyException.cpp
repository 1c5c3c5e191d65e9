/*
 * Writes a caught problem to the log as a warning with a coloured prefix; the exception overload
 * extracts the text and hands it to the other.
 */
#include "Scripts/Cores/Game/MyException.h"

#include "Engine/Core/Log.h"

namespace lk::MyException {

void HandledException(std::string_view mess, const Object* context) {
  Log::Warning(Format("<color=#{0}>[catch]:</color> {1}", "FFEB04", mess), context);
}

void HandledException(const std::exception& error, const Object* context) {
  HandledException(Log::TextOf(error), context);
}

}  // namespace lk::MyException

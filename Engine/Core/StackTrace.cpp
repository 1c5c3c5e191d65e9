#include "Engine/Core/StackTrace.h"

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

#include "Engine/Core/Format.h"
#include "Engine/Core/Immortal.h"

namespace lk {

std::string CaptureStackTrace() {
  constexpr size_t kDepth = 32;
  static Immortal<backward::TraceResolver> resolver;

  backward::StackTrace stack;
  stack.load_here(kDepth);
  resolver->load_stacktrace(stack);

  std::string text;
  for (size_t i = 0; i < stack.size(); ++i) {
    const backward::ResolvedTrace frame = resolver->resolve(stack[i]);
    const std::string function = frame.object_function.substr(0, frame.object_function.find_first_of("(["));
    if (!function.starts_with("lk::") || function.starts_with("lk::Log::") || function == "lk::CaptureStackTrace" ||
        function == "lk::") {
      continue;
    }
    const std::string file = frame.source.filename.substr(frame.source.filename.rfind('/') + 1);
    text +=
        file.empty() ? Format("  at {}\n", function) : Format("  at {} ({}:{})\n", function, file, frame.source.line);
  }
  return text;
}

}  // namespace lk

/*
 * Turns the current call stack into text, keeping the frames inside namespace lk except the
 * logger's and the capture's own. The filter compares shortened names, so ShortName has to run on
 * each frame first.
 */
#include "Engine/Core/StackTrace.h"

#define BACKWARD_HAS_DW 1
#include <backward.hpp>

#include "Engine/Core/Format.h"
#include "Engine/Core/Immortal.h"

namespace lk {
namespace {

std::string ShortName(std::string signature) {
  constexpr std::string_view kUnnamed = "(anonymous namespace)::";
  // This must go before the cut below, which would otherwise stop at its bracket: "lk::(anonymous
  // namespace)::Foo(int)" becomes "lk::Foo".
  if (const size_t start = signature.find(kUnnamed); start != std::string::npos)
    signature.erase(start, kUnnamed.size());
  return signature.substr(0, signature.find_first_of("(["));
}

}  // namespace

std::string CaptureStackTrace() {
  constexpr size_t kDepth = 32;
  static Immortal<backward::TraceResolver> resolver;

  backward::StackTrace stack;
  stack.load_here(kDepth);
  resolver->load_stacktrace(stack);

  std::string text;
  for (size_t i = 0; i < stack.size(); ++i) {
    const backward::ResolvedTrace frame = resolver->resolve(stack[i]);
    const std::string function = ShortName(frame.object_function);
    if (!function.starts_with("lk::") || function.starts_with("lk::Log::") || function == "lk::CaptureStackTrace")
      continue;
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string file = frame.source.filename.substr(frame.source.filename.rfind('/') + 1);
    text +=
        file.empty() ? Format("  at {}\n", function) : Format("  at {} ({}:{})\n", function, file, frame.source.line);
  }
  return text;
}

}  // namespace lk

/*
 * Reads and writes the clipboard through SDL once its video part is up, and otherwise uses a
 * string of its own.
 */
#include "Engine/Platform/Clipboard.h"

#include <SDL.h>

#include <memory>

namespace lk::Clipboard {
namespace {

std::string ownText;

bool HasDesktop() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

std::string Text() {
  if (!HasDesktop()) return ownText;
  // SDL allocates the text, so SDL_free must release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetText(const std::string& text) {
  ownText = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

}  // namespace lk::Clipboard

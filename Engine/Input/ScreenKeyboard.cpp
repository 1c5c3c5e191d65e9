/*
 * Feeds typed text and Backspace to the newest keyboard object through one static pointer, which
 * the constructor sets and only the object it points at clears.
 */
#include "Engine/Input/ScreenKeyboard.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Input/Input.h"
#include "Engine/Text/TextBoundaries.h"

namespace lk {
namespace {

ScreenKeyboard* newest = nullptr;

}  // namespace

ScreenKeyboard::ScreenKeyboard() { newest = this; }

ScreenKeyboard::~ScreenKeyboard() {
  if (newest == this) newest = nullptr;
}

bool ScreenKeyboard::IsSupported() { return Input::IsPhone(); }
bool ScreenKeyboard::IsOpen() { return newest != nullptr; }

void ScreenKeyboard::Receive(const InputEvent& event) {
  if (!newest) return;
  std::string& text = newest->_text;
  if (const auto* typed = std::get_if<TextEvent>(&event)) text += typed->text;
  const auto* key = std::get_if<KeyEvent>(&event);
  if (key && key->isDown && key->key == Key::Backspace && !text.empty()) {
    const std::vector<size_t> clusters = TextBoundaries::ClusterStarts(Utf8::Decode(text));
    // Cuts off the last cluster whole, so that a letter goes together with its accents. The index
    // counts on the list having one entry after the last cluster's start.
    text.resize(Utf8::OffsetOf(text, clusters[clusters.size() - 2]));
  }
}

}  // namespace lk

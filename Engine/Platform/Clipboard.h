#pragma once

#include <string>

/// The desktop's clipboard. Without a desktop the text is kept within the game.
namespace lk::Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace lk::Clipboard

#pragma once

namespace lk {

class Font;

/// The system's fonts, for what the game's own lack: Chinese, Japanese, Korean, Arabic, Hebrew, the scripts of India
/// and Southeast Asia and others, emoji and symbols. Each code point is looked up once, and the faces that it opens
/// live until the application ends. On a machine without such fonts it finds none, and the game's own font shows its
/// box.
class FallbackFonts {
 public:
  /// A face that shows the code point, preferring colour for emoji; null when the system has none.
  static Font* For(char32_t codePoint);
  /// A colour face that shows the code point, for a cluster that is an emoji sequence; null when the system has none.
  static Font* ColorFor(char32_t codePoint);
  /// How many times the system's faces have been sorted, which is slow: once for each wish for colour, however many
  /// code points are looked up.
  static int Sorts();
};

}  // namespace lk

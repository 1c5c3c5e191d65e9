#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace lk {

/// What the open tags ask of a character.
struct TextFormat {
  static constexpr int kNoLink = -1;

  std::optional<Color> Tint;
  int Link = kNoLink;
  bool Bold = false;
  bool Italic = false;
  bool Strike = false;
};

/// A text taken apart into its shown code points and their formats. Parsing again reuses the memory, and views
/// point into the source, which the caller keeps.
class RichText {
 public:
  struct Character {
    TextFormat Format;
    /// Where it stands in the source, in code points and in bytes.
    int SourceIndex = 0;
    int SourceOffset = 0;
  };

  /// Accepts any bytes: invalid UTF-8 becomes the replacement character. The tag <lt> stands for a plain '<'.
  void Parse(std::string_view source, bool readTags);
  /// A text that shows exactly as given wherever tags are read, such as a name that the player typed.
  static std::string Escaped(std::string_view plain);

  std::u32string_view CodePoints() const { return _codePoints; }
  const Character& operator[](int index) const { return _characters[index]; }
  int Size() const { return static_cast<int>(_characters.size()); }
  std::string_view LinkId(int link) const { return _links[link]; }

  /// The tags that are open where the parsed source ends, written out so that another text can go on from there.
  std::string OpenTags() const;

 private:
  struct OpenTag {
    std::string_view Name;
    std::string_view Source;
    Color Tint;
    int Link = TextFormat::kNoLink;
  };

  bool Open(std::string_view tag);
  bool Close(std::string_view name);
  TextFormat CurrentFormat() const;

  std::u32string _codePoints;
  std::vector<Character> _characters;
  std::vector<std::string_view> _links;
  std::vector<OpenTag> _open;
};

}  // namespace lk

/*
 * Turns marked-up text into code points, each with its format and its place in the source. Parse
 * goes through the source once and keeps a stack of open tags, from which the format is worked out
 * anew after each tag. What Open or Close does not accept is shown as ordinary text.
 */
#include "Engine/Text/RichText.h"

#include <algorithm>

#include "Engine/Core/Utf8.h"

namespace lk {
namespace {

/// Both limits keep parsing linear in the length of the text, whatever it holds.
constexpr size_t kLongestTag = 1024;
// Beyond this many the outermost tag is forgotten.
constexpr size_t kMostOpenTags = 64;
constexpr std::string_view kLessThan = "<lt>";

/// The tag that starts `text`, brackets included; empty when there is none.
std::string_view TagAt(std::string_view text) {
  // The search stops at a second bracket or a line's end, so in "a < b <i>" the first bracket is
  // plain text and only "<i>" is a tag.
  if (!text.starts_with('<')) return {};
  const size_t end = text.substr(0, kLongestTag).find_first_of("<>\n", 1);
  return end != std::string_view::npos && text[end] == '>' ? text.substr(0, end + 1) : std::string_view();
}

std::string_view Unquoted(std::string_view value) {
  // The length test keeps a lone quote from counting as both ends.
  return value.size() >= 2 && value.starts_with('"') && value.ends_with('"') ? value.substr(1, value.size() - 2)
                                                                             : value;
}

bool IsSwitch(std::string_view name) { return name == "b" || name == "i" || name == "s"; }

/// Tabs are set as spaces, and U+FFFF, which no text should hold, as the replacement character.
char32_t Showable(char32_t codePoint) {
  if (codePoint == U'\t') return U' ';
  return codePoint == 0xFFFF ? Utf8::kReplacement : codePoint;
}

}  // namespace

void RichText::Parse(std::string_view source, bool readTags) {
  _codePoints.clear();
  _characters.clear();
  _links.clear();
  _open.clear();

  TextFormat format;
  // Counts code points of the source, tags included, while offset counts bytes.
  int position = 0;
  for (size_t offset = 0; offset < source.size();) {
    const std::string_view tag = readTags ? TagAt(source.substr(offset)) : std::string_view();
    if (tag == kLessThan) {
      _characters.push_back({format, position, static_cast<int>(offset)});
      _codePoints += U'<';
      offset += tag.size();
      position += static_cast<int>(tag.size());
    } else if (!tag.empty() && (tag[1] == '/' ? Close(tag.substr(2, tag.size() - 3)) : Open(tag))) {
      format = CurrentFormat();
      offset += tag.size();
      position += static_cast<int>(Utf8::Length(tag));
    } else {
      // Stored before Utf8::Next moves offset on, so that it holds where the character starts.
      _characters.push_back({format, position++, static_cast<int>(offset)});
      _codePoints += Showable(Utf8::Next(source, offset));
    }
  }
}

std::string RichText::Escaped(std::string_view plain) {
  std::string escaped;
  escaped.reserve(plain.size());
  // Going byte by byte cannot split a character, as UTF-8 never uses the byte of '<' inside a
  // longer sequence.
  for (const char byte : plain) escaped += byte == '<' ? kLessThan : std::string_view(&byte, 1);
  return escaped;
}

// Outermost first, so that putting the result before the rest of a cut text opens the same formats
// again.
std::string RichText::OpenTags() const {
  std::string tags;
  for (const OpenTag& tag : _open) tags += tag.Source;
  return tags;
}

bool RichText::Open(std::string_view tag) {
  const std::string_view inside = tag.substr(1, tag.size() - 2);
  // Only the first equals sign divides, so a link's value may hold more of them.
  const size_t equals = inside.find('=');
  OpenTag opened{inside.substr(0, equals), tag, {}};
  if (equals == std::string_view::npos) {
    if (!IsSwitch(opened.Name)) return false;
  } else if (const std::string_view value = Unquoted(inside.substr(equals + 1)); opened.Name == "link") {
    // The index that the next line's value will have in _links.
    opened.Link = static_cast<int>(_links.size());
    _links.push_back(value);
  } else if (const std::optional<Color> color = Color::Parse(value); color && opened.Name == "color") {
    opened.Tint = *color;
  } else {
    return false;
  }
  if (_open.size() == kMostOpenTags) _open.erase(_open.begin());
  _open.push_back(opened);
  return true;
}

// A closing tag with nothing to close is passed over, as happens when a text is cut in two.
bool RichText::Close(std::string_view name) {
  // Searches from the innermost tag outwards, and tags may cross: after "<b><i></b>" the italic
  // stays open. A reverse iterator's base is one past its element, hence the std::prev.
  const auto innermost = std::ranges::find(_open.rbegin(), _open.rend(), name, &OpenTag::Name);
  if (innermost != _open.rend()) _open.erase(std::prev(innermost.base()));
  // False for an unknown name, which makes Parse show the tag.
  return IsSwitch(name) || name == "color" || name == "link";
}

TextFormat RichText::CurrentFormat() const {
  TextFormat format;
  // From the outermost tag inwards, so an inner colour or link replaces an outer one, which
  // returns once the inner is closed.
  for (const OpenTag& tag : _open) {
    format.Bold |= tag.Name == "b";
    format.Italic |= tag.Name == "i";
    format.Strike |= tag.Name == "s";
    if (tag.Name == "color") format.Tint = tag.Tint;
    if (tag.Name == "link") format.Link = tag.Link;
  }
  return format;
}

}  // namespace lk

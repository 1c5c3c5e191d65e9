#pragma once

#include <string>
#include <vector>

#include "Scripts/Framework/Pools/Pool.h"

namespace lk {

class TextLayout;

/// The text of one page, complete with the tags that are open on it.
class PageInfoCash final : public IPoolable {
 public:
  static Rented<PageInfoCash> Get(std::string pageText, int firstCharacter);

  const std::string& PageText() const { return _pageText; }
  /// Where the page starts in the whole line, in characters as the player sees them.
  int FirstCharacter() const { return _firstCharacter; }
  void Clean() override { _pageText.clear(); }

 private:
  std::string _pageText;
  int _firstCharacter = 0;
};

/// The pages of the line that the text box shows.
class PagesCash {
 public:
  /// `layout` holds the whole line.
  void Update(const TextLayout& layout);

  int PageCount() const { return static_cast<int>(_infoCash.size()); }
  /// Past the end it gives the last page. There must be one.
  const PageInfoCash& operator[](int page) const;
  /// The page that holds the character; the last one for any character past the end.
  int PageOf(int character) const;

 private:
  std::vector<Rented<PageInfoCash>> _infoCash;
};

}  // namespace lk

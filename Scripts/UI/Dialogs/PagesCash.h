#pragma once

#include <string>
#include <vector>

#include "Scripts/Framework/Pools/Pool.h"

namespace lk {

class TextLayout;

/// The text of one page, complete with the tags that are open on it.
class PageInfoCash final : public IPoolable {
 public:
  static Rented<PageInfoCash> Get(std::string pageText);

  const std::string& PageText() const { return _pageText; }
  void Clean() override { _pageText.clear(); }

 private:
  std::string _pageText;
};

/// The pages of the line that the text box shows.
class PagesCash {
 public:
  /// `layout` holds the whole line.
  void Update(const TextLayout& layout);

  int PageCount() const { return static_cast<int>(_infoCash.size()); }
  /// Past the end it gives the last page. There must be one.
  const PageInfoCash& operator[](int page) const;

 private:
  std::vector<Rented<PageInfoCash>> _infoCash;
};

}  // namespace lk

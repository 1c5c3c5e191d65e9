/*
 * Cuts a laid-out line into pages and finds the page for a given character, relying on pages being
 * stored in order of their first character.
 */
#include "Scripts/UI/Dialogs/PagesCash.h"

#include <algorithm>

#include "Engine/Text/TextLayout.h"

namespace lk {

Rented<PageInfoCash> PageInfoCash::Get(std::string pageText, int firstCharacter) {
  Rented<PageInfoCash> page = Pool<PageInfoCash>::Get();
  page->_pageText = std::move(pageText);
  page->_firstCharacter = firstCharacter;
  return page;
}

void PagesCash::Update(const TextLayout& layout) {
  _infoCash.clear();
  for (const TextLine& line : layout.Lines()) {
    // Only a page's first line matches, as adding the page raises the count: lines on pages 0, 0,
    // 1 add, skip, add.
    if (line.Page == PageCount()) _infoCash.push_back(PageInfoCash::Get(layout.PageText(line.Page), line.Begin));
  }
}

const PageInfoCash& PagesCash::operator[](int page) const {
  return *_infoCash.at(static_cast<size_t>(std::min(page, PageCount() - 1)));
}

int PagesCash::PageOf(int character) const {
  // With pages that begin at 0, 40 and 90, character 50 finds the third as the first beyond it,
  // and one back is page 1.
  const auto after = std::ranges::upper_bound(_infoCash, character, {},
                                              [](const Rented<PageInfoCash>& page) { return page->FirstCharacter(); });
  return std::max(static_cast<int>(after - _infoCash.begin()) - 1, 0);
}

}  // namespace lk

#include "Scripts/UI/Dialogs/PagesCash.h"

#include <algorithm>

#include "Engine/Text/TextLayout.h"

namespace lk {

Rented<PageInfoCash> PageInfoCash::Get(std::string pageText) {
  Rented<PageInfoCash> page = Pool<PageInfoCash>::Get();
  page->_pageText = std::move(pageText);
  return page;
}

void PagesCash::Update(const TextLayout& layout) {
  _infoCash.clear();
  for (int page = 0; page < layout.PageCount(); ++page) _infoCash.push_back(PageInfoCash::Get(layout.PageText(page)));
}

const PageInfoCash& PagesCash::operator[](int page) const {
  return *_infoCash.at(static_cast<size_t>(std::min(page, PageCount() - 1)));
}

}  // namespace lk

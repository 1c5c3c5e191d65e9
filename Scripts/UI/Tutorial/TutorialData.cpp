/*
 * Ties the members to their names in serialised data; a page's Picture goes by "Sprite".
 */
#include "Scripts/UI/Tutorial/TutorialData.h"

#include "Engine/Graphics/Sprite.h"

namespace lk {

void TutorialPage::Describe(Fields& fields) {
  fields("Text", Text);
  fields("Sprite", Picture);
}

void TutorialData::Describe(Fields& fields) {
  fields("_key", _key);
  fields("_pages", _pages);
}

}  // namespace lk

/*
 * Lays out arbitrary text in a box of arbitrary size, then draws its last page and asks for links,
 * carets and heights there.
 */
#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Bytes.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Text/TextLayout.h"

namespace lk {

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Catalog::Mount(Paths::ReadOnlyData());
  return 0;
}

/// The first two bytes size the box; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const Rect box{{}, ToVec2({data[0] * 4, data[1] * 2})};
  TextLayout layout;
  // The first byte also chooses paging: 10 gives a paged box 40 wide, 11 an unpaged one 44 wide.
  layout.SetStyle({.Paged = data[0] % 2 == 0});
  layout.SetBox(box);
  layout.SetText(AsText({data + 2, size - 2}));

  DrawList list;
  list.Begin({}, box);
  const int lastPage = layout.PageCount() - 1;
  layout.Draw(list, {}, lastPage);
  layout.PageText(lastPage);
  layout.LinkAt(box.Center());
  layout.CaretBox(layout.CaretAt(box.Center()));
  layout.PreferredHeight(layout.PreferredWidth() / 2);
  return 0;
}

}  // namespace lk

/*
 * Registers the kinds that the panel scene uses and opens the desk before each PanelFixture test.
 */
#include "Tests/Play/PanelFixtures.h"

#include "Engine/Serialization/Kinds.h"

namespace lk {
namespace {

const KindList<BareRoot, WordRow, DeskPanel, NotePanel, ChartPanel> kKinds;

}  // namespace

void PanelFixture::SetUp() {
  Start("fixture.panels");
  Frames();
  ui = Get<UIRoot>("Panels");
  desk = ui->GetPart<DeskPanel>();
  note = ui->GetPart<NotePanel>();
  ui->Open<DeskPanel>();
}

}  // namespace lk

#include "Engine/Assets/Catalog.h"
#include "Tests/Play/GameTest.h"

namespace lk {

namespace {

using Content = GameTest;

TEST_F(Content, EveryFileLoadsAndEveryReferenceHolds) {
  Start("launcher");
  EXPECT_THAT(Catalog::Validate(), testing::IsEmpty());
}

}  // namespace

}  // namespace lk

#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Platform/Files.h"
#include "Tests/Support/KindsReference.h"

namespace lk {
namespace {

// The page is made from the code, so that a writer never reads of a kind or field that is gone.
TEST(Reference, DescribesEveryKindAsTheCodeDoes) {
  const std::filesystem::path sources = LANTERNKEEP_SOURCE_DIR;
  const std::filesystem::path page = sources / "Docs" / "Reference.md";
  const std::string made = KindsReference(sources);
  if (std::getenv("LANTERNKEEP_WRITE_REFERENCE")) Files::WriteAtomic(page, made);
  EXPECT_TRUE(Files::IsFile(page) && Files::Read(page) == made)
      << "Docs/Reference.md is out of date; make it again with: LANTERNKEEP_WRITE_REFERENCE=1 ./test -R Reference";
}

}  // namespace
}  // namespace lk

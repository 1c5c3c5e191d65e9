/*
 * Checks that a misspelt word finds the nearest known name, and that a word with no close name
 * gets an empty answer.
 */
#include "Engine/Core/Spelling.h"

#include <gmock/gmock.h>

namespace lk {
namespace {

TEST(Spelling, NamesTheNearestNameOnlyWhenItIsClose) {
  const std::vector<std::string> names = {"_speakers", "_startSpeakers", "Answers", "Right", "Left", "mira"};
  // A lost letter, a swapped pair or a wrong case still finds its name. An exact match gives
  // nothing, as there is nothing to correct, and `L` is too short to stand for `Left`.
  const std::pair<std::string, std::string> cases[] = {{"_speakrs", "_speakers"},
                                                       {"_startSpeaker", "_startSpeakers"},
                                                       {"Rihgt", "Right"},
                                                       {"answers", "Answers"},
                                                       {"mria", "mira"},
                                                       {"odile", ""},
                                                       {"_speakers", ""},
                                                       {"L", ""},
                                                       {std::string(5000, 'a'), ""}};
  for (const auto& [word, nearest] : cases) EXPECT_EQ(NearestName(word, names), nearest) << word;
}

}  // namespace
}  // namespace lk

/*
 * Names the levels that MagicPanel looks up among its _difficultyItems.
 */
#pragma once

namespace lk {

enum class MagicDifficulty { VeryEasy, Easy, Normal, Hard, VeryHard };

}  // namespace lk
